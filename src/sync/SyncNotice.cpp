#include "sync/SyncNotice.h"

#include "backup/DataEvents.h"

SyncNotice *SyncNotice::instance()
{
    static SyncNotice notice;
    return &notice;
}

void SyncNotice::announceLocalChange()
{
    emit localChange();
}

void SyncNotice::announceArrived(const QStringList &tables)
{
    // The one place arrivals reach the screens.
    emit DataEvents::instance()->rowsChanged(tables);
}
