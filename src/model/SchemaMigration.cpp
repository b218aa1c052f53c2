#include "model/SchemaMigration.h"

#include "model/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace {

void exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError());
}

// One step per level; a step must also be harmless on a file that already has part of what
// it adds, so a file touched by a development build still opens.
struct Step {
    int version;
    std::function<void(QSqlDatabase)> apply;
};

// An expense's receipt photo lives beside the expense, so the expense rows stay as they were.
void addReceipts(QSqlDatabase db)
{
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS receipts ( expense_id INTEGER PRIMARY KEY, photo VARCHAR(1000))"));
}

const std::vector<Step> &steps()
{
    static const std::vector<Step> all = {
        {4, addReceipts},
    };
    return all;
}

} // namespace

int SchemaMigration::currentVersion()
{
    int version = 0;
    for (const Step &step : steps())
        version = std::max(version, step.version);
    return version;
}

int SchemaMigration::fileVersion(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        throw DatabaseError(query.lastError());
    return query.value(0).toInt();
}

void SchemaMigration::migrate(QSqlDatabase db)
{
    const int from = fileVersion(db);
    if (from >= currentVersion())
        return;
    for (const Step &step : steps()) {
        if (step.version > from)
            step.apply(db);
    }
    exec(db, QStringLiteral("PRAGMA user_version = %1").arg(currentVersion()));
}
