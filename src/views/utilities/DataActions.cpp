/*
 * Adds export, backup and restore entries to a menu and carries them out on behalf of a view. The
 * exports and the backup each take one handler, whereas restoring is a chain: chooseRestore picks
 * a file, the check is given askRestore to go on with, and the popup's signals lead to
 * onRestoreConfirmed or onRestoreCancelled. m_pendingRestore carries the path from the question to
 * the confirmation.
 */
#include "views/utilities/DataActions.h"
#include "platform/Clock.h"

#include "backup/DataBackup.h"
#include "export/DataExport.h"
#include "platform/Platform.h"
#include "platform/SaveDialog.h"
#include "views/common/FileExport.h"
#include "views/common/RestoreTask.h"
#include "views/common/TabView.h"
#include "views/components/Confirm.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QMenu>

// The view is the QObject parent, so it deletes this object, and m_view needs no ownership of its
// own.
DataActions::DataActions(TabView *view, QMenu *menu)
    : QObject(view)
    , m_view(view)
{
    menu->addSeparator();
    mnuExportAll = menu->addAction(tr("Export all data (CSV)"));
    mnuExportAll->setObjectName(QStringLiteral("mnuExportAll"));
    mnuExportAllXlsx = menu->addAction(tr("Export all data for spreadsheets"));
    mnuExportAllXlsx->setObjectName(QStringLiteral("mnuExportAllXlsx"));
    mnuBackUp = menu->addAction(tr("Back up now"));
    mnuBackUp->setObjectName(QStringLiteral("mnuBackUp"));
    mnuRestore = menu->addAction(tr("Restore from backup"));
    mnuRestore->setObjectName(QStringLiteral("mnuRestore"));
    connect(mnuExportAll, &QAction::triggered, this, &DataActions::exportAll);
    connect(mnuExportAllXlsx, &QAction::triggered, this, &DataActions::exportAllSpreadsheet);
    connect(mnuBackUp, &QAction::triggered, this, &DataActions::backUpNow);
    connect(mnuRestore, &QAction::triggered, this, &DataActions::chooseRestore);
}

void DataActions::exportAll()
{
    m_view->guarded([this] {
        const QList<CsvTable> tables = DataExport(m_view->dbsrv.sqlConnection()).everything();
        // The ISO form, year-month-day, makes the file names sort by date.
        FileExport::saveTables(m_view, tables,
                               QStringLiteral("velmora-export-%1.zip").arg(Clock::today().toString(Qt::ISODate)));
    });
}

void DataActions::exportAllSpreadsheet()
{
    m_view->guarded([this] {
        // The suggested name has no suffix here, unlike the zip name in exportAll.
        FileExport::saveSpreadsheet(m_view, DataExport(m_view->dbsrv.sqlConnection()).everything(),
                                    QStringLiteral("velmora-export-%1").arg(Clock::today().toString(Qt::ISODate)));
    });
}

void DataActions::backUpNow()
{
    const QString suggested = QStringLiteral("velmora-backup-%1.zip").arg(Clock::today().toString(Qt::ISODate));
    QString path = Platform::chooseSaveFile(m_view, tr("Back up to"), suggested, tr("Velmora backups"),
                                            {QStringLiteral("*.zip")});
    if (path.isEmpty())
        return;
    // Only a name with no suffix gets one: "trips" becomes "trips.zip", while "trips.old" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zip");
    // path is captured by reference, so the lambda has to run before this method returns.
    m_view->guarded([&] {
        const QStringList leftOut = DataBackup::backUpTo(path);
        QString advice = tr("Backup saved to %1").arg(path);
        if (!leftOut.isEmpty())
            advice += QLatin1Char('\n')
                      + tr("Left out, being larger than a backup can take: %1").arg(leftOut.join(QStringLiteral(", ")));
        m_view->showAdvice(advice);
    });
}

void DataActions::chooseRestore()
{
    const QString path = Platform::chooseFile(m_view, tr("Choose a backup to restore"), tr("Backups"),
                                              {QStringLiteral("*.zip"), QStringLiteral("*.db")});
    if (path.isEmpty())
        return;
    // A file that would be refused is refused before the traveller is asked anything.
    RestoreTask::check(m_view, path, [this, path] { askRestore(path); });
}

// The path is stored because the popup's signals carry only a ConfirmEvent. Both signals are
// connected before the popup opens, so no reply can be missed.
void DataActions::askRestore(const QString &path)
{
    m_pendingRestore = path;
    auto *confirm = new Confirm;
    confirm->setObjectName(QStringLiteral("confirmRestore"));
    confirm->setTitle(tr("Restore"));
    confirm->setMessage(tr("Replace all your data with %1?\nYour current data is backed up first.")
                            .arg(QFileInfo(path).fileName()));
    confirm->setDestructive(tr("Restore"));
    connect(confirm, &Confirm::resSet, this, &DataActions::onRestoreConfirmed);
    connect(confirm, &Confirm::resCancel, this, &DataActions::onRestoreCancelled);
    m_view->openPopup(confirm, TabView::KEY_CONFIRM);
}

void DataActions::restore(const QString &path)
{
    RestoreTask::restore(m_view, path);
}

void DataActions::onRestoreConfirmed(const ConfirmEvent &e)
{
    // The path is taken out and the member emptied before the restore starts. Calling the cancel
    // handler then cuts the popup's connections, so it does not signal this object again.
    const QString path = std::exchange(m_pendingRestore, QString());
    onRestoreCancelled(e);
    restore(path);
}

// Also used after a confirmation. It drops only the connections from the popup to this object;
// after a cancel m_pendingRestore keeps its path, which the next askRestore overwrites.
void DataActions::onRestoreCancelled(const ConfirmEvent &)
{
    if (m_view->confirmPopup)
        m_view->confirmPopup->disconnect(this);
}
