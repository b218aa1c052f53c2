#pragma once

#include <QObject>
#include <QString>

class TabView;
class QWidget;

// After the damaged-file message: offers to put the latest automatic backup in place of the
// damaged data, once the traveller has closed the message. Asked once per run; nothing is
// offered when there is no backup that would be accepted.
class RestoreOffer : public QObject {
    Q_OBJECT
public:
    static void offerAfter(TabView *view, QWidget *message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RestoreOffer(TabView *view, QString backup);
    void ask();

    TabView *m_view;
    QString m_backup;
};
