#include "views/helpers/StoreErrorText.h"

#include "model/VelmoraDAO.h"

#include <QDir>
#include <QStorageInfo>

namespace {

// SQLite reports some writes onto a full disk (the journal, its shared memory) as a plain
// "disk I/O error"; with next to no room left that is what it was.
bool dataDiskFull()
{
    constexpr qint64 NEARLY_NOTHING = 1024 * 1024;
    const QStorageInfo disk(VelmoraDAO::databaseDir());
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < NEARLY_NOTHING;
}

} // namespace

QString StoreErrorText::sentence(const DatabaseError &error)
{
    DatabaseError::Kind kind = error.kind();
    if (kind == DatabaseError::Kind::IoError && dataDiskFull())
        kind = DatabaseError::Kind::DiskFull;
    switch (kind) {
    case DatabaseError::Kind::Damaged:
        return tr("The data file is damaged and cannot be read.");
    case DatabaseError::Kind::DiskFull:
        return tr("The disk is full, so nothing was saved.\nFree some space and try again.");
    case DatabaseError::Kind::NotWritable:
        return tr("The data folder cannot be written, so nothing was changed:\n%1")
            .arg(QDir::toNativeSeparators(VelmoraDAO::databaseDir()));
    case DatabaseError::Kind::Busy:
        return tr("Another copy of Velmora is busy with the data.\nPlease try again.");
    case DatabaseError::Kind::IoError:
        return tr("The disk could not be read or written, so nothing was saved.\nCheck the disk and try again.");
    case DatabaseError::Kind::Other:
        break;
    }
    return QString();
}
