#include "model/SetUpFiles.h"

#include "model/DataEvents.h"
#include "model/SchemaMigration.h"
#include "model/SqliteStatement.h"

#include <QHash>
#include <QMutex>
#include <QObject>

namespace {

QMutex filesMutex;

// Each file's schema cookie as this process left it.
QHash<QString, qint64> &files()
{
    static QHash<QString, qint64> set;
    return set;
}

qint64 pragmaValue(QSqlDatabase db, const char *pragma)
{
    SqliteStatement statement(db, QString::fromLatin1(pragma), {});
    return statement.next() ? statement.integer(0) : -1;
}

// A restored file is another file under the same name.
void forgetOnRestore()
{
    static const bool connected = [] {
        QObject::connect(DataEvents::instance(), &DataEvents::dataReplaced, DataEvents::instance(), [] {
            QMutexLocker lock(&filesMutex);
            files().clear();
        }, Qt::DirectConnection);
        return true;
    }();
    Q_UNUSED(connected);
}

} // namespace

bool SetUpFiles::isSetUp(QSqlDatabase db, const QString &file)
{
    qint64 cookie = -1;
    {
        QMutexLocker lock(&filesMutex);
        cookie = files().value(file, -1);
    }
    if (cookie < 0)
        return false;
    // Both in one statement: a connection to a file already set up makes no other round trip.
    SqliteStatement statement(db, QStringLiteral("SELECT user_version, schema_version FROM pragma_user_version, pragma_schema_version"), {});
    return statement.next() && statement.integer(0) == SchemaMigration::currentVersion() && statement.integer(1) == cookie;
}

qint64 SetUpFiles::schemaCookie(QSqlDatabase db)
{
    return pragmaValue(db, "PRAGMA schema_version");
}

void SetUpFiles::remember(const QString &file, qint64 cookie)
{
    forgetOnRestore();
    QMutexLocker lock(&filesMutex);
    files().insert(file, cookie);
}
