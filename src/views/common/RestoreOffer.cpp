#include "views/common/RestoreOffer.h"

#include "backup/DataBackup.h"
#include "views/common/RestoreTask.h"
#include "views/common/TabView.h"
#include "views/components/Confirm.h"

#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QWidget>

namespace {
bool s_offered = false;
}

RestoreOffer::RestoreOffer(TabView *view, QString backup)
    : QObject(view)
    , m_view(view)
    , m_backup(std::move(backup))
{
}

void RestoreOffer::offerAfter(TabView *view, QWidget *message)
{
    if (s_offered)
        return;
    const QString backup = DataBackup::latestAutomaticBackup();
    if (backup.isEmpty() || !DataBackup::check(backup).isEmpty())
        return;
    s_offered = true;
    auto *offer = new RestoreOffer(view, backup);
    if (message && message->isVisible())
        message->installEventFilter(offer);
    else
        offer->ask();
}

bool RestoreOffer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // The message is still closing; the question opens once it has gone.
        QTimer::singleShot(0, this, &RestoreOffer::ask);
    }
    return QObject::eventFilter(watched, event);
}

void RestoreOffer::ask()
{
    auto *confirm = new Confirm;
    confirm->setObjectName(QStringLiteral("confirmRestoreBackup"));
    confirm->setTitle(tr("Restore"));
    const QString day = QLocale().toString(QFileInfo(m_backup).lastModified().date(), QLocale::LongFormat);
    confirm->setMessage(tr("Put the automatic backup of %1 in place of the damaged data?\n"
                           "The damaged file is kept in the backups folder.")
                            .arg(day));
    connect(confirm, &Confirm::resSet, this, [this] {
        RestoreTask::restore(m_view, m_backup);
        deleteLater();
    });
    connect(confirm, &Confirm::resCancel, this, &QObject::deleteLater);
    m_view->openPopup(confirm, TabView::KEY_CONFIRM);
}
