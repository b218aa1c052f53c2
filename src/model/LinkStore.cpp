/*
 * Lists, adds and deletes rows of the links table through one StoreSql, with linkRow turning each
 * row read into a record.
 */
#include "model/LinkStore.h"

#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/WindowedList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

Link linkRow(const ResultRow &row)
{
    Link link;
    link.loaded = true;
    link.id = row.integer(QStringLiteral("id"));
    link.name = row.textOrEmpty(QStringLiteral("name"));
    link.url = row.textOrEmpty(QStringLiteral("url"));
    return link;
}

} // namespace

LinkStore::LinkStore(const StoreSql &sql)
    : m_sql(sql)
{
}

QList<Link> LinkStore::getLinks()
{
    return m_sql.list(QStringLiteral("SELECT * FROM links ORDER BY name"), {}, linkRow);
}

void LinkStore::createLink(Link &link)
{
    // The id is left out, so the database assigns it and link.id keeps the value it came with;
    // read the list again to get an id deleteLink can use.
    m_sql.exec(QStringLiteral("INSERT INTO links (name,url) VALUES (?,?)"), {textArg(link.name), textArg(link.url)});
    link.loaded = true;
}

void LinkStore::deleteLink(int id)
{
    m_sql.exec(QStringLiteral("DELETE FROM links WHERE id = ?"), {id});
}
