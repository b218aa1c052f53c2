#pragma once

#include "model/Records.h"
#include "model/SqliteStatement.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantList>
#include <cmath>
#include <functional>
#include <type_traits>

// One result row, read by column name. A mapping names its columns with the same literals
// on every row, so each name's position is looked up once per statement and then found by
// the literal's address (the cache holds the name, so no other text can take that address).
class ResultRow {
public:
    explicit ResultRow(const SqliteStatement &statement) : m_statement(statement) {}

    bool has(const QString &name) const { return column(name) >= 0; }

    // Absent (null) when the column is NULL or not selected.
    QString text(const QString &name) const { return m_statement.text(column(name)); }

    QString textOrEmpty(const QString &name) const
    {
        const QString s = text(name);
        return s.isNull() ? emptyText() : s;
    }

    int integer(const QString &name) const { return int(m_statement.integer(column(name))); }

    // 0 when NULL, not-a-number when the column is not selected.
    double real(const QString &name) const
    {
        const int at = column(name);
        return at < 0 ? velmora::NaN : m_statement.real(at);
    }

    // The cell as stored, null for NULL: a sort key to continue a window after.
    QVariant value(const QString &name) const { return m_statement.value(column(name)); }

    static QString emptyText() { return QStringLiteral(""); }

private:
    int column(const QString &name) const
    {
        for (const auto &[known, at] : m_positions) {
            if (known.constData() == name.constData() && known.size() == name.size())
                return at;
        }
        const int at = m_statement.column(name);
        m_positions.append({name, at});
        return at;
    }

    const SqliteStatement &m_statement;
    mutable QVarLengthArray<std::pair<QString, int>, 16> m_positions;
};

// Binds a null QString as SQL NULL and an empty one as ''.
inline QVariant textArg(const QString &s)
{
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

inline QVariant realArg(double d)
{
    return std::isnan(d) ? QVariant(QMetaType::fromType<double>()) : QVariant(d);
}

// The statements of one store connection, shared by the per-kind stores behind VelmoraDAO:
// the connection is asked for at each statement, so it opens on first use.
class StoreSql {
public:
    explicit StoreSql(std::function<QSqlDatabase()> connection) : m_connection(std::move(connection)) {}

    QSqlDatabase db() const { return m_connection(); }
    QSqlQuery run(const QString &sql, const QVariantList &args) const;
    void exec(const QString &sql, const QVariantList &args = {}) const;
    // sql once per entry of rows, through one prepared statement.
    void execEach(const QString &sql, const QList<QVariantList> &rows) const;

    // Every row of sql, each through mapping.
    template <typename Mapping>
    auto list(const QString &sql, const QVariantList &args, Mapping mapping) const
    {
        // A step that fails part-way (a busy or damaged file) throws: no short list passes.
        SqliteStatement statement(db(), sql, args);
        const ResultRow row(statement);
        QList<std::invoke_result_t<Mapping, const ResultRow &>> records;
        while (statement.next())
            records.append(mapping(row));
        return records;
    }

private:
    std::function<QSqlDatabase()> m_connection;
};
