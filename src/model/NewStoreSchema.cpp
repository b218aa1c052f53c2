#include "model/NewStoreSchema.h"

#include <QHash>
#include <QSet>

namespace {

// The word after `prefix` at the start of sql (any case), lower-cased; empty when sql does not
// start so.
QString nameAfter(const QString &sql, QLatin1StringView prefix)
{
    if (!sql.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    qsizetype end = prefix.size();
    while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
        ++end;
    return sql.mid(prefix.size(), end - prefix.size()).toLower();
}

QString tableMade(const QString &sql)
{
    const QString name = nameAfter(sql, QLatin1StringView("CREATE TABLE IF NOT EXISTS "));
    return name.isEmpty() ? nameAfter(sql, QLatin1StringView("CREATE TABLE ")) : name;
}

QString tableAltered(const QString &sql)
{
    const QString name = nameAfter(sql, QLatin1StringView("ALTER TABLE "));
    return sql.mid(QLatin1StringView("ALTER TABLE ").size() + name.size()).startsWith(QLatin1StringView(" ADD COLUMN "), Qt::CaseInsensitive)
               ? name
               : QString();
}

// The column definition of an ALTER TABLE ... ADD COLUMN, as SQLite keeps it: its text to the
// end, without trailing spaces or semicolons.
QString columnAdded(const QString &alter)
{
    static const QLatin1StringView add(" ADD COLUMN ");
    QString column = alter.mid(alter.indexOf(add, 0, Qt::CaseInsensitive) + add.size());
    while (!column.isEmpty() && (column.back().isSpace() || column.back() == QLatin1Char(';')))
        column.chop(1);
    return column;
}

bool startsConstraint(const QString &sql, qsizetype at)
{
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    for (const char *word : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"}) {
        const QLatin1StringView keyword(word);
        const qsizetype end = at + keyword.size();
        if (QStringView(sql).mid(at).startsWith(keyword, Qt::CaseInsensitive)
            && (end >= sql.size() || !(sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_'))))
            return true;
    }
    return false;
}

// Where SQLite adds a column to a CREATE TABLE text: after the last column definition, that is
// before the comma of the first table constraint, or else before the parenthesis that closes
// the list. -1 when the text has no such list.
qsizetype columnsEnd(const QString &sql)
{
    int depth = 0;
    QChar quote;
    for (qsizetype at = 0; at < sql.size(); ++at) {
        const QChar c = sql.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return at;
        } else if (c == QLatin1Char(',') && depth == 1 && startsConstraint(sql, at + 1)) {
            return at;
        }
    }
    return -1;
}

// The table's text with the columns added as ALTER TABLE ... ADD COLUMN adds each: ", " and
// the column's definition where the column list ends.
QString withColumns(QString create, const QStringList &alters)
{
    for (const QString &alter : alters) {
        const qsizetype at = columnsEnd(create);
        if (at < 0)
            return {};
        create.insert(at, QStringLiteral(", ") + columnAdded(alter));
    }
    return create;
}

} // namespace

NewStoreSchema::NewStoreSchema(const QStringList &beforeSeeds, const QStringList &afterSeeds)
{
    // The columns each table made here gains, in order; an ALTER TABLE of any other table stays.
    QHash<QString, QStringList> alters;
    QSet<QString> made;
    for (const QString &sql : beforeSeeds + afterSeeds) {
        if (const QString table = tableMade(sql); !table.isEmpty())
            made.insert(table);
        else if (const QString altered = tableAltered(sql); made.contains(altered))
            alters[altered].append(sql);
    }
    QHash<QString, QString> folded;
    for (const QString &sql : beforeSeeds + afterSeeds) {
        const QString table = tableMade(sql);
        if (alters.contains(table) && !folded.contains(table))
            folded.insert(table, withColumns(sql, alters.value(table)));
    }
    // A text that could not be read keeps its ALTER TABLEs.
    for (auto it = folded.cbegin(); it != folded.cend(); ++it) {
        if (it.value().isEmpty())
            alters.remove(it.key());
    }
    const auto fold = [&](const QStringList &statements) {
        QStringList out;
        QSet<QString> written;
        for (const QString &sql : statements) {
            const QString table = tableMade(sql);
            if (alters.contains(table) && !written.contains(table)) {
                written.insert(table);
                out.append(folded.value(table));
            } else if (!alters.contains(tableAltered(sql))) {
                out.append(sql);
            }
        }
        return out;
    };
    m_beforeSeeds = fold(beforeSeeds);
    m_afterSeeds = fold(afterSeeds);
}
