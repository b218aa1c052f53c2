#include "model/BoundQuery.h"

#include "model/DatabaseError.h"
#include "model/SqliteStatement.h"
#include "sync/ChangeCapture.h"

#include <QSqlError>
#include <QVariant>

namespace {

QVariant storable(const QVariant &arg)
{
    if (arg.metaType() != QMetaType::fromType<QString>() || arg.isNull())
        return arg;
    return storableText(arg.toString());
}

} // namespace

// SQLite would join an unpaired surrogate with the next character; each such code unit
// becomes U+FFFD instead, every other character stays.
QString storableText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QSqlQuery runBound(QSqlDatabase db, const QString &sql, const QVariantList &args)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    for (const QVariant &arg : args)
        query.addBindValue(storable(arg));
    ChangeCapture::exec(db, sql, query);
    return query;
}

void runBoundEach(QSqlDatabase db, const QString &sql, const QList<QVariantList> &rows)
{
    // On the C API: QtSql's binding costs more than the insert of a seed row itself.
    SqliteStatement statement(db, sql, {});
    for (const QVariantList &args : rows) {
        statement.rebind(args);
        ChangeCapture::run(db, sql, [&statement] {
            while (statement.next()) {
            }
        });
    }
}
