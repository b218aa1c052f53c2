#include "sync/SyncNotice.h"

#include "model/DataEvents.h"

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
    // The one place arrivals reach the screens: each open screen reads again what it shows.
    emit DataEvents::instance()->rowsChanged(tables);
    DataEvents::instance()->changed({{DataEvents::What::Everything, 0}});
}
