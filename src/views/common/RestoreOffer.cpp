/*
 * Finds the latest automatic backup, checks it, and asks whether to restore it, waiting for a
 * visible message to hide first. The object filters the message's events and then listens to the
 * question. It belongs to the host's pop-up owner and deletes itself on either answer.
 */
#include "views/common/RestoreOffer.h"

#include "backup/DataBackup.h"
#include "views/common/PopupHost.h"
#include "views/components/Confirm.h"

#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QWidget>

namespace {
bool s_offered = false;
}

RestoreOffer::RestoreOffer(PopupHost *host, QString backup, Restore restore)
    : QObject(host->popupOwner())
    , m_host(host)
    , m_backup(std::move(backup))
    , m_restore(std::move(restore))
{
}

void RestoreOffer::offerAfter(PopupHost *host, QWidget *message, Restore restore)
{
    if (s_offered)
        return;
    const QString backup = DataBackup::latestAutomaticBackup();
    // An empty result from check() means the backup is accepted; other text is the refusal.
    if (backup.isEmpty() || !DataBackup::check(backup).isEmpty())
        return;
    // Set only once a usable backup is found, so a call that finds none leaves a later one free to
    // offer.
    s_offered = true;
    auto *offer = new RestoreOffer(host, backup, std::move(restore));
    if (message && message->isVisible())
        message->installEventFilter(offer);
    else
        offer->ask();
}

bool RestoreOffer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        // Unhooked first, so hiding the message again can't open a second question.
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
        m_restore(m_backup);
        deleteLater();
    });
    connect(confirm, &Confirm::resCancel, this, &QObject::deleteLater);
    m_host->openPopup(confirm, PopupHost::KEY_CONFIRM);
}
