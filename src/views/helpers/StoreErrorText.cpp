/*
 * Maps the kind of a database error to a translated sentence for the user; the error's own text is
 * not used here.
 */
#include "views/helpers/StoreErrorText.h"

#include "model/VelmoraDAO.h"

#include <QDir>

QString StoreErrorText::sentence(const DatabaseError &error)
{
    switch (error.kind()) {
    case DatabaseError::Kind::Damaged:
        return tr("The data file is damaged and cannot be read.");
    case DatabaseError::Kind::DiskFull:
        return tr("The disk is full, so nothing was saved.\nFree some space and try again.");
    case DatabaseError::Kind::NotWritable:
        // Names the folder in the platform's own path style, so the user can find it and change
        // its permissions.
        return tr("The data folder cannot be written, so nothing was changed:\n%1")
            .arg(QDir::toNativeSeparators(VelmoraDAO::databaseDir()));
    case DatabaseError::Kind::Busy:
        return tr("Another copy of Velmora is busy with the data.\nPlease try again.");
    case DatabaseError::Kind::Other:
        // Leaves the switch for the empty text below. Without a default label, compilers can warn
        // when a new kind has no case.
        break;
    }
    return QString();
}
