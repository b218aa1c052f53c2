#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Tells the application that the stored data was replaced as a whole (a restore), so every
// screen is built again over the new data.
class DataEvents : public QObject {
    Q_OBJECT
public:
    static DataEvents *instance();

signals:
    // note: what to tell the traveller once the screens are back.
    void dataReplaced(const QString &note);
    // Rows of these tables changed without a screen changing them (they arrived by sync).
    void rowsChanged(const QStringList &tables);
};
