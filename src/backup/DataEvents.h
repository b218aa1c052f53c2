#pragma once

#include <QObject>
#include <QString>

// Tells the application that the stored data was replaced as a whole (a restore), so every
// screen is built again over the new data.
class DataEvents : public QObject {
    Q_OBJECT
public:
    static DataEvents *instance();

signals:
    // note: what to tell the traveller once the screens are back.
    void dataReplaced(const QString &note);
};
