#pragma once

#include <QObject>
#include <QString>

#include <functional>

class PopupHost;
class QWidget;

// After the damaged-file message: offers to put the latest automatic backup in place of the
// damaged data, once the traveller has closed the message. Asked once per run; nothing is
// offered when there is no backup that would be accepted.
class RestoreOffer : public QObject {
    Q_OBJECT
public:
    using Restore = std::function<void(const QString &backup)>;
    // The question opens over host; restore puts the backup in place when accepted.
    static void offerAfter(PopupHost *host, QWidget *message, Restore restore);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RestoreOffer(PopupHost *host, QString backup, Restore restore);
    void ask();

    PopupHost *m_host;
    QString m_backup;
    Restore m_restore;
};
