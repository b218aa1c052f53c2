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
    return cookie >= 0 && pragmaValue(db, "PRAGMA user_version") == SchemaMigration::currentVersion()
           && schemaCookie(db) == cookie;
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
