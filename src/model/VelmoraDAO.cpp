#include "model/VelmoraDAO.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SchemaMigration.h"
#include "model/SqliteStatement.h"
#include "trips/MoneyRounding.h"
#include "model/TransactionGuard.h"
#include "platform/Platform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QVarLengthArray>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <atomic>
#include <cmath>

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

namespace {

QString &databaseDirOverride()
{
    static QString dir;
    return dir;
}

QString &seedRootValue()
{
    static QString root = QStringLiteral(":/assets");
    return root;
}

// Binds a null QString as SQL NULL and an empty one as ''.
QVariant textArg(const QString &s)
{
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

QVariant realArg(double d)
{
    return std::isnan(d) ? QVariant(QMetaType::fromType<double>()) : QVariant(d);
}

// Simultaneous starts meet here: a file another process is switching to WAL or seeding can
// answer "busy" at once, without the busy timeout's wait, so opening tries again for a while.
constexpr qint64 OPEN_RETRY_MS = 5000;
constexpr int FIRST_PAUSE_MS = 5;
constexpr int LONGEST_PAUSE_MS = 100;

template <class Attempt>
void retryWhileBusy(Attempt attempt)
{
    QElapsedTimer elapsed;
    elapsed.start();
    int pauseMs = FIRST_PAUSE_MS;
    for (;;) {
        try {
            attempt();
            return;
        } catch (const DatabaseError &error) {
            if (error.kind() != DatabaseError::Kind::Busy || elapsed.elapsed() >= OPEN_RETRY_MS)
                throw;
        }
        // A random share of the pause keeps processes that collided from colliding again.
        QThread::msleep(pauseMs + QRandomGenerator::global()->bounded(pauseMs));
        pauseMs = std::min(pauseMs * 2, LONGEST_PAUSE_MS);
    }
}

using SeedRow = QHash<QString, QString>;

// Direct children of the root named `element`, each as its child elements' texts.
QList<SeedRow> readSeedFile(const QString &path, const QString &element)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Cannot read seed file %1: %2").arg(path, file.errorString()));
    QXmlStreamReader xml(file.readAll());
    QList<SeedRow> rows;
    if (!xml.readNextStartElement())
        throw DatabaseError(QStringLiteral("Seed file %1 holds no document").arg(path));
    while (xml.readNextStartElement()) {
        if (xml.name() != element) {
            xml.skipCurrentElement();
            continue;
        }
        SeedRow row;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            row.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        rows.append(row);
    }
    if (xml.hasError())
        throw DatabaseError(QStringLiteral("Seed file %1 is not valid XML: %2 (line %3)")
                                .arg(path, xml.errorString())
                                .arg(xml.lineNumber()));
    return rows;
}

const QString kContactsStatements[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS contacts ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, name VARCHAR(255), phone VARCHAR(35))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_contacts ON contacts (id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_contacts_tripid ON contacts (trip_id)"),
};

const QString kSchemaStatements[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS expensetype ( id INTEGER PRIMARY KEY AUTOINCREMENT, expDesc VARCHAR(100), expIcon VARCHAR(255))"),
    QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_expType ON expensetype (id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_expTypeDesc ON expensetype (expDesc)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS expenses ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, expType_id INTEGER, paidCurrency VARCHAR(5), homeCurrency VARCHAR(5), expDate VARCHAR(30), amount DECIMAL(10,2),description VARCHAR(255), exchangeRate DECIMAL(10,4))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_trip_id_expType ON expenses (trip_id, expType_id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS trips ( id INTEGER PRIMARY KEY AUTOINCREMENT, title VARCHAR(100), description VARCHAR(255), tripDate VARCHAR(30), homeCurrency VARCHAR(5), tripCurrency VARCHAR(5),tripPhoto VARCHAR(255))"),
    QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_trip ON trips (id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS currency ( id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(5), name VARCHAR(80),last_excRate DECIMAL(10,4))"),
    QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_currency ON currency (id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS language ( id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(2), name VARCHAR(80))"),
    QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_language ON language (id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS planner ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, when_day VARCHAR(2), when_month VARCHAR(10), when_year VARCHAR(4), when_hour VARCHAR(2), when_minute VARCHAR(2), plan_what VARCHAR(255), plan_where VARCHAR(255), info VARCHAR(1000))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_planner ON planner (trip_id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_planner_month ON planner (when_month)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_planner_day ON planner (when_day)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_planner_year ON planner (when_year)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_planner_date ON planner (when_month, when_day, when_year)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS packlist ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, item VARCHAR(50), done BOOLEAN)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_packlist ON packlist (trip_id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS links ( id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), url VARCHAR(1000))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_links ON links (id)"),
};

const QString kPlanSelect = QStringLiteral(
    "SELECT planner.*, trips.title FROM planner INNER JOIN trips ON planner.trip_id=trips.id ");
const QString kPlanOrder = QStringLiteral(
    "ORDER BY when_year DESC, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC");

// An expense saved without a rate (or, in older files, at the rate 0 of a currency never
// rated): its home amount is unknown, not zero.
const QString kNotConverted = QStringLiteral(
    "(COALESCE(expenses.exchangeRate, 0) = 0 OR COALESCE(expenses.homeCurrency, '') = '')");

const QString kExpenseColumns = QStringLiteral(
    "expenses.expDate, expenses.description, expenses.trip_id, expenses.id, expenses.expType_id, "
    "expenses.paidCurrency, expenses.homeCurrency, ROUND(expenses.amount * expenses.exchangeRate,2) as homeAmount, "
    "ROUND(expenses.exchangeRate,4) as excRate, ROUND(expenses.amount,2) as amount, expensetype.expDesc, expensetype.expIcon, "
    "expenses.exchangeRate as exactRate, expenses.rateDate, ")
    + kNotConverted + QStringLiteral(" as notConverted");
const QString kExpensesWithTrip = QStringLiteral("SELECT trips.title, ") + kExpenseColumns
    + QStringLiteral(" FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                     "INNER JOIN trips ON expenses.trip_id = trips.id ");
const QString kTripExpenses = QStringLiteral("SELECT ") + kExpenseColumns
    + QStringLiteral(" FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id ");
// Newest date first; expenses of one date oldest first, as the date indexes hold them.
const QList<VelmoraDAO::SortColumn> &byDateNewestFirst()
{
    static const QList<VelmoraDAO::SortColumn> order{
        {QStringLiteral("expenses.expDate"), QStringLiteral("expDate"), true},
        {QStringLiteral("expenses.id"), QStringLiteral("id"), false}};
    return order;
}

const QString kTotalByColumns = QStringLiteral(
    "SELECT expenses.paidCurrency, expenses.homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as totalHomeAmount, "
    "SUM(ROUND(expenses.amount,2)) as totalAmount FROM expenses ");

} // namespace

VelmoraDAO::VelmoraDAO()
{
    static std::atomic<int> counter{0};
    m_connectionName = QStringLiteral("velmora-%1").arg(++counter);
}

VelmoraDAO::~VelmoraDAO()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            // Copies the journal into the file, so VelmoraSS.db alone holds every row even
            // while another copy of the app keeps the journal open; a busy file keeps its
            // journal, which is as safe.
            if (m_open)
                QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), db).finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QString VelmoraDAO::databaseDir()
{
    if (!databaseDirOverride().isEmpty())
        return databaseDirOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void VelmoraDAO::setDatabaseDir(const QString &dir)
{
    databaseDirOverride() = dir;
}

QString VelmoraDAO::seedRoot()
{
    return seedRootValue();
}

void VelmoraDAO::setSeedRoot(const QString &root)
{
    seedRootValue() = root;
}

QSqlDatabase VelmoraDAO::sqlConnection()
{
    if (!m_open)
        openDatabase(QDir(databaseDir()).filePath(databaseFileName()));
    return QSqlDatabase::database(m_connectionName, false);
}

void VelmoraDAO::openDatabase(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    try {
        retryWhileBusy([&] { openForWriting(file); });
    } catch (const DatabaseError &error) {
        // A folder or file that cannot be written still shows everything it holds; each
        // change then fails with the database's "readonly" error.
        if (error.kind() != DatabaseError::Kind::NotWritable || !QFileInfo::exists(file)
            || !openReadOnly(file))
            throw;
    }
}

QSqlDatabase VelmoraDAO::connectTo(const QString &name, const QString &options)
{
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.close();
    db.setDatabaseName(name);
    db.setConnectOptions(options);
    if (!db.open())
        throw DatabaseError(db.lastError());
    // Every home amount the statements work out is rounded by the app's one money rule.
    if (!MoneyRounding::installInto(SqliteStatement::handleOf(db)))
        throw DatabaseError(QStringLiteral("The database refused the money rounding function"));
    return db;
}

void VelmoraDAO::openForWriting(const QString &file)
{
    QSqlDatabase db = connectTo(file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    m_open = true;
    try {
        // WAL lets the four screens' connections read while one writes; FULL keeps each
        // commit durable on power loss.
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
        // Schema and seed commit together: a first start that stops part-way leaves no
        // half-seeded file. Every file gains the tables it lacks, so one holding none of
        // them, or only some, opens as a new one would and keeps every row it holds.
        TransactionGuard transaction(db);
        const QStringList tablesBefore = tableNames();
        createDatabase();
        populateDatabase(tablesBefore);
        SchemaMigration::migrate(db, tableNames().size() != tablesBefore.size());
        transaction.commit();
    } catch (...) {
        m_open = false;
        db.close();
        throw;
    }
}

bool VelmoraDAO::openReadOnly(const QString &file)
{
    // SQLite reads a WAL file read-only only beside its journal files; with none there and no
    // way to create them it must take the file as unchanging, which is safe only while no
    // journal holds rows not yet copied into the file.
    const bool journalHoldsRows = QFileInfo(file + QStringLiteral("-wal")).size() > 0;
    QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    uri.setQuery(journalHoldsRows ? QStringLiteral("mode=ro") : QStringLiteral("immutable=1"));
    try {
        connectTo(uri.toString(QUrl::FullyEncoded),
                  QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        m_open = true;
        // A file that cannot be read fails here, not in the first list a screen asks for.
        tableNames();
        return true;
    } catch (const DatabaseError &) {
        m_open = false;
        QSqlDatabase::database(m_connectionName, false).close();
        return false;
    }
}

int VelmoraDAO::getScreenWidth() const
{
    return Platform::appWindowWidth();
}

QStringList VelmoraDAO::tableNames()
{
    QSqlQuery query = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"), {});
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    query.finish();
    return names;
}

bool VelmoraDAO::holdsRows(const QString &table)
{
    QSqlQuery query = run(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table), {});
    const bool rows = query.next() && query.value(0).toBool();
    query.finish();
    return rows;
}

// Every statement creates only what is missing: on a file that has it all, nothing changes.
void VelmoraDAO::createDatabase()
{
    for (const QString &sql : kSchemaStatements)
        exec(sql);
    for (const QString &sql : kContactsStatements)
        exec(sql);
}

// Expense types are seeded only into a table just made: a traveller may have deleted every
// one. No screen edits the currencies or languages, so an empty list of either is filled.
void VelmoraDAO::populateDatabase(const QStringList &tablesBefore)
{
    const QString root = seedRoot();
    if (!tablesBefore.contains(QStringLiteral("expensetype"), Qt::CaseInsensitive))
        seedExpenseTypes(root);
    if (!holdsRows(QStringLiteral("currency")))
        seedCurrencies(root);
    if (!holdsRows(QStringLiteral("language")))
        seedLanguages(root);
}

void VelmoraDAO::seedExpenseTypes(const QString &root)
{
    for (const SeedRow &row : readSeedFile(root + QStringLiteral("/expensetypes.xml"), QStringLiteral("expensetype"))) {
        ExpenseType type;
        type.id = row.value(QStringLiteral("id")).toInt();
        type.expDesc = row.value(QStringLiteral("expDesc"), ResultRow::emptyText());
        type.expIcon = row.value(QStringLiteral("expIcon"), ResultRow::emptyText());
        createExpenseType(type);
    }
}

void VelmoraDAO::seedCurrencies(const QString &root)
{
    int counter = 1;
    for (const SeedRow &row : readSeedFile(root + QStringLiteral("/currencies.xml"), QStringLiteral("currency"))) {
        Currency currency;
        currency.id = counter++;
        currency.curCode = row.value(QStringLiteral("code"), ResultRow::emptyText());
        currency.curName = row.value(QStringLiteral("name"), ResultRow::emptyText());
        currency.last_excRate = 0;
        createCurrency(currency);
    }
}

void VelmoraDAO::seedLanguages(const QString &root)
{
    int counter = 1;
    for (const SeedRow &row : readSeedFile(root + QStringLiteral("/languages.xml"), QStringLiteral("language"))) {
        Language language;
        language.id = counter++;
        language.code = row.value(QStringLiteral("code"), ResultRow::emptyText());
        language.name = row.value(QStringLiteral("name"), ResultRow::emptyText());
        createLanguage(language);
    }
}

QSqlQuery VelmoraDAO::run(const QString &sql, const QVariantList &args)
{
    return runBound(sqlConnection(), sql, args);
}

void VelmoraDAO::exec(const QString &sql, const QVariantList &args)
{
    QSqlQuery query = run(sql, args);
    query.finish();
}

template <typename Record>
QList<Record> VelmoraDAO::list(const QString &sql, const QVariantList &args,
                               Record (VelmoraDAO::*mapping)(const ResultRow &) const)
{
    // A step that fails part-way (a busy or damaged file) throws: no short list passes.
    SqliteStatement statement(sqlConnection(), sql, args);
    const ResultRow row(statement);
    QList<Record> records;
    while (statement.next())
        records.append((this->*mapping)(row));
    return records;
}

namespace {

// Rows after `last` in the order given, NULL ordered as SQLite orders it (below every value):
// each column after its key value, or equal to it (IS, so NULL equals NULL) and the rest after.
QString afterKey(const QList<VelmoraDAO::SortColumn> &order, const QVariantList &last, QVariantList &args)
{
    QString condition;
    QVariantList conditionArgs;
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        const QString &column = order.at(i).expression;
        const bool descending = order.at(i).descending;
        const QVariant &value = last.at(i);
        QString after;
        QVariantList afterArgs;
        if (descending && value.isNull()) {
            after = QStringLiteral("0");
        } else if (descending) {
            after = QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(column);
            afterArgs = {value};
        } else if (value.isNull()) {
            after = QStringLiteral("%1 IS NOT NULL").arg(column);
        } else {
            after = QStringLiteral("%1 > ?").arg(column);
            afterArgs = {value};
        }
        if (i == order.size() - 1) {
            condition = after;
            conditionArgs = afterArgs;
        } else {
            condition = QStringLiteral("(%1 OR (%2 IS ? AND %3))").arg(after, column, condition);
            conditionArgs = afterArgs + QVariantList{value} + conditionArgs;
        }
    }
    args += conditionArgs;
    return condition;
}

// Rows at or after a set key's value of the leading column: a bound an index seeks to.
QString seekFrom(const VelmoraDAO::SortColumn &lead)
{
    return lead.expression + (lead.descending ? QStringLiteral(" <= ? AND ") : QStringLiteral(" >= ? AND "));
}

} // namespace

template <typename Record>
QList<Record> VelmoraDAO::window(const QString &select, const QString &condition, QVariantList args,
                                 const QList<SortColumn> &order, WindowKey &key, int limit,
                                 Record (VelmoraDAO::*mapping)(const ResultRow &) const)
{
    if (key.done)
        return {};
    const QString where = condition.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ");
    if (key.last.isEmpty() || key.last.first().isNull()) {
        QString sql = select + condition;
        if (!key.last.isEmpty())
            sql += where + afterKey(order, key.last, args) + QLatin1Char(' ');
        return windowRows(sql, args, order, key, limit, mapping);
    }
    // The rows after a set key begin at its value, a bound the index seeks to; in a
    // descending order the rows without a value come after all of them, read apart.
    const SortColumn &lead = order.first();
    const QVariantList conditionArgs = args;
    args.append(key.last.first());
    QString sql = select + condition + where + seekFrom(lead) + afterKey(order, key.last, args) + QLatin1Char(' ');
    if (lead.descending) {
        sql += QStringLiteral("UNION ALL ") + select + condition + where + lead.expression + QStringLiteral(" IS NULL ");
        args += conditionArgs;
    }
    return windowRows(sql, args, order, key, limit, mapping);
}

// The rows of disjoint conditions merged in the list's order: each piece read in that order
// through its own index, SQLite merging them as they come. Each piece holds only rows whose
// leading sort column is set, so the rows after the key begin at its value: a bound, put
// first so that SQLite seeks the index to it and not to the piece's own wider one.
template <typename Record>
QList<Record> VelmoraDAO::window(const QString &select, const QList<SqlCondition> &pieces,
                                 const QList<SortColumn> &order, WindowKey &key, int limit,
                                 Record (VelmoraDAO::*mapping)(const ResultRow &) const)
{
    if (key.done)
        return {};
    const bool bounded = !key.last.isEmpty() && !key.last.first().isNull();
    const QString bound = bounded ? seekFrom(order.first()) : QString();
    QStringList selects;
    QVariantList args;
    for (const SqlCondition &piece : pieces) {
        QString sql = select + QStringLiteral("WHERE ") + bound + piece.sql + QLatin1Char(' ');
        if (bounded)
            args.append(key.last.first());
        args += piece.args;
        if (!key.last.isEmpty())
            sql += QStringLiteral("AND ") + afterKey(order, key.last, args) + QLatin1Char(' ');
        selects.append(sql);
    }
    return windowRows(selects.join(QStringLiteral("UNION ALL ")), args, order, key, limit, mapping);
}

template <typename Record>
QList<Record> VelmoraDAO::windowRows(QString sql, QVariantList args, const QList<SortColumn> &order, WindowKey &key,
                                     int limit, Record (VelmoraDAO::*mapping)(const ResultRow &) const)
{
    QStringList orderBy;
    for (const SortColumn &column : order)
        orderBy.append(column.expression + (column.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    sql += QStringLiteral("ORDER BY ") + orderBy.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?");
    args.append(limit);

    SqliteStatement statement(sqlConnection(), sql, args);
    const ResultRow row(statement);
    QList<Record> records;
    while (statement.next()) {
        records.append((this->*mapping)(row));
        if (records.size() == limit) {
            key.last.clear();
            for (const SortColumn &column : order)
                key.last.append(row.value(column.name));
        }
    }
    key.done = records.size() < limit;
    return records;
}

QString VelmoraDAO::totalText(const QString &sql, const QVariant &arg)
{
    SqliteStatement statement(sqlConnection(), sql, {arg});
    if (!statement.next())
        return QString();
    const ResultRow row(statement);
    const auto total = [&row](const QString &column) {
        const QString value = row.text(column);
        return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
    };
    const auto code = [&row](const QString &column) {
        const QString value = row.text(column);
        return value.isNull() ? QStringLiteral("null") : value;
    };
    const QString text = code(QStringLiteral("homeCurrency")) + QLatin1Char(' ')
                         + total(QStringLiteral("totalHomeAmount")) + QStringLiteral("||")
                         + code(QStringLiteral("paidCurrency")) + QLatin1Char(' ')
                         + total(QStringLiteral("totalAmount"));
    return text;
}

// ---- Trips

QList<AllTripDetails> VelmoraDAO::getTrips()
{
    return list(QStringLiteral("SELECT * FROM trips ORDER BY title"), {}, &VelmoraDAO::processAllTripDetailsRow);
}

QList<AllTripDetails> VelmoraDAO::getTripsWithBlankOption()
{
    QList<AllTripDetails> trips = getTrips();
    if (!trips.isEmpty())
        trips.prepend(processAllTripBlankRow());
    return trips;
}

QList<Trips> VelmoraDAO::getTrip(const QString &id)
{
    return list(QStringLiteral("SELECT * FROM trips WHERE id=?"), {textArg(id)}, &VelmoraDAO::processTripRow);
}

std::optional<QString> VelmoraDAO::getHomeCurrency(const QString &tripId)
{
    SqliteStatement statement(sqlConnection(), QStringLiteral("SELECT homeCurrency FROM trips WHERE id = ?"),
                              {textArg(tripId)});
    if (!statement.next())
        return std::nullopt;
    return ResultRow(statement).text(QStringLiteral("homeCurrency"));
}

void VelmoraDAO::createTrip(Trips &trip)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO trips (title, description, tripDate, homeCurrency, tripCurrency, tripPhoto) VALUES (?,?,?,?,?,?)"),
         {textArg(trip.title), textArg(trip.description), textArg(trip.tripDate), textArg(trip.homeCurrency),
          textArg(trip.tripCurrency), textArg(trip.tripPhoto)});
    trip.loaded = true;
}

void VelmoraDAO::updateTrip(Trips &trip)
{
    exec(QStringLiteral("UPDATE trips SET title=?, description=?, tripDate=?, homeCurrency=?, tripCurrency=?, tripPhoto=? WHERE id=?"),
         {textArg(trip.title), textArg(trip.description), textArg(trip.tripDate), textArg(trip.homeCurrency),
          textArg(trip.tripCurrency), textArg(trip.tripPhoto), trip.id});
    trip.loaded = true;
}

void VelmoraDAO::deleteTrip(int id)
{
    TransactionGuard transaction(sqlConnection());
    exec(QStringLiteral("DELETE FROM trips WHERE id = ?"), {id});
    exec(QStringLiteral("DELETE FROM expenses WHERE trip_id = ?"), {id});
    exec(QStringLiteral("DELETE FROM planner WHERE trip_id = ?"), {id});
    transaction.commit();
}

TripBudget VelmoraDAO::getTripBudget(const QString &tripId)
{
    const QList<TripBudget> budgets = list(
        QStringLiteral("SELECT tripEndDate, budget, budgetPerDay FROM trips WHERE id = ?"), {textArg(tripId)},
        &VelmoraDAO::processTripBudgetRow);
    return budgets.isEmpty() ? TripBudget() : budgets.first();
}

QHash<int, TripBudget> VelmoraDAO::getTripBudgets()
{
    SqliteStatement statement(sqlConnection(), QStringLiteral("SELECT id, tripEndDate, budget, budgetPerDay FROM trips"), {});
    const ResultRow row(statement);
    QHash<int, TripBudget> budgets;
    while (statement.next())
        budgets.insert(row.integer(QStringLiteral("id")), processTripBudgetRow(row));
    return budgets;
}

void VelmoraDAO::createTripWithBudget(Trips &trip, const TripBudget &budget)
{
    TransactionGuard transaction(sqlConnection());
    createTrip(trip);
    // The row just inserted on this connection: createTrip reports no id.
    writeTripBudget(QStringLiteral("id = last_insert_rowid()"), {}, budget);
    transaction.commit();
}

void VelmoraDAO::updateTripWithBudget(Trips &trip, const TripBudget &budget)
{
    TransactionGuard transaction(sqlConnection());
    updateTrip(trip);
    updateTripBudget(trip.id, budget);
    transaction.commit();
}

void VelmoraDAO::updateTripBudget(int tripId, const TripBudget &budget)
{
    writeTripBudget(QStringLiteral("id = ?"), {tripId}, budget);
}

void VelmoraDAO::writeTripBudget(const QString &condition, const QVariantList &args, const TripBudget &budget)
{
    QVariantList values = {textArg(budget.endDate.isEmpty() ? QString() : budget.endDate), realArg(budget.amount),
                           std::isnan(budget.amount) ? QVariant(QMetaType::fromType<int>()) : QVariant(budget.perDay ? 1 : 0)};
    values.append(args);
    exec(QStringLiteral("UPDATE trips SET tripEndDate=?, budget=?, budgetPerDay=? WHERE ") + condition, values);
}

// ---- Expense types

QList<ExpenseType> VelmoraDAO::getExpenseTypes()
{
    return list(QStringLiteral("SELECT * FROM expensetype ORDER BY expDesc"), {}, &VelmoraDAO::processExpTypeRow);
}

QList<ExpenseType> VelmoraDAO::getExpenseType(const QString &id)
{
    return list(QStringLiteral("SELECT * FROM expensetype WHERE id = ?"), {textArg(id)}, &VelmoraDAO::processExpTypeRow);
}

void VelmoraDAO::createExpenseType(ExpenseType &type)
{
    // Id 0 is a new type: NULL lets the database assign the next id.
    const QVariant id = type.id == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(type.id);
    exec(QStringLiteral("INSERT OR REPLACE INTO expensetype (id, expDesc, expIcon) VALUES (?,?,?)"),
         {id, textArg(type.expDesc), textArg(type.expIcon)});
    type.loaded = true;
}

void VelmoraDAO::updateExpenseType(ExpenseType &type)
{
    exec(QStringLiteral("UPDATE expensetype SET expDesc =?, expIcon = ? WHERE id = ?"),
         {textArg(type.expDesc), textArg(type.expIcon), type.id});
    type.loaded = true;
}

void VelmoraDAO::deleteExpenseType(int id)
{
    TransactionGuard transaction(sqlConnection());
    exec(QStringLiteral("DELETE FROM expensetype WHERE id = ?"), {id});
    exec(QStringLiteral("DELETE FROM expenses WHERE expType_id = ?"), {id});
    transaction.commit();
}

// ---- Expenses

QList<AllTripDetails> VelmoraDAO::getTripExpenses(const QString &tripId)
{
    return list(kTripExpenses + QStringLiteral("WHERE expenses.trip_id= ? ORDER BY expenses.id desc"),
                {textArg(tripId)}, &VelmoraDAO::processAllTripExpDetailsRow);
}

QList<AllTripDetails> VelmoraDAO::getTripExpenseSummary(const QString &tripId)
{
    return list(QStringLiteral("SELECT MIN(expenses.paidCurrency) as paidCurrency, MIN(expenses.homeCurrency) as homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as homeAmount, SUM(ROUND(expenses.amount,2)) as amount, MIN(expensetype.expDesc) as expDesc FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id WHERE expenses.trip_id= ? GROUP BY expenses.trip_id, expenses.expType_id ORDER BY expenses.id desc"),
                {textArg(tripId)}, &VelmoraDAO::processAllTripExpDetailsRow);
}

QString VelmoraDAO::getTripExpensesTotal(const QString &tripId)
{
    return totalText(QStringLiteral("SELECT expenses.homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as totalHomeAmount, expenses.paidCurrency, SUM(ROUND(expenses.amount,2)) as totalAmount FROM expenses WHERE expenses.trip_id= ? ORDER BY expenses.id desc"),
                     textArg(tripId));
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByType(const QString &expTypeId)
{
    return list(kExpensesWithTrip + QStringLiteral("WHERE expenses.expType_id = ? ORDER BY expenses.expDate desc"),
                {textArg(expTypeId)}, &VelmoraDAO::processAllTripExpDetailsRow2);
}

QString VelmoraDAO::getTripExpensesTotalByType(const QString &expTypeId)
{
    return totalText(kTotalByColumns + QStringLiteral("WHERE expenses.expType_id = ? ORDER BY expenses.expDate desc"),
                     textArg(expTypeId));
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByDate(const QString &datePart)
{
    return list(kExpensesWithTrip + QStringLiteral("WHERE expenses.expDate LIKE ? ORDER BY expenses.expDate desc"),
                {QStringLiteral("%") + datePart + QStringLiteral("%")}, &VelmoraDAO::processAllTripExpDetailsRow2);
}

QString VelmoraDAO::getTripExpensesTotalByDate(const QString &datePart)
{
    return totalText(kTotalByColumns + QStringLiteral("WHERE expenses.expDate LIKE ? ORDER BY expenses.expDate desc"),
                     QStringLiteral("%") + datePart + QStringLiteral("%"));
}


QList<AllTripDetails> VelmoraDAO::getTripExpensesWindow(const QString &tripId, WindowKey &key, int limit)
{
    static const QList<SortColumn> order{{QStringLiteral("expenses.id"), QStringLiteral("id"), true}};
    return window(kTripExpenses, QStringLiteral("WHERE expenses.trip_id= ? "), {textArg(tripId)}, order, key,
                  limit, &VelmoraDAO::processAllTripExpDetailsRow);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByTypeWindow(const QString &expTypeId, WindowKey &key, int limit)
{
    return window(kExpensesWithTrip, QStringLiteral("WHERE expenses.expType_id = ? "), {textArg(expTypeId)},
                  byDateNewestFirst(), key, limit, &VelmoraDAO::processAllTripExpDetailsRow2);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByDateWindow(const QString &datePart, WindowKey &key, int limit)
{
    return window(kExpensesWithTrip, DateTextMatch(datePart).conditions(), byDateNewestFirst(), key, limit,
                  &VelmoraDAO::processAllTripExpDetailsRow2);
}

QList<Expense> VelmoraDAO::getTripExpense(const QString &id)
{
    return list(QStringLiteral("SELECT * FROM expenses WHERE expenses.id= ?"), {textArg(id)}, &VelmoraDAO::processTripExpRow);
}

void VelmoraDAO::createExpense(Expense &expense)
{
    QSqlQuery query = run(QStringLiteral("INSERT OR REPLACE INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, description, exchangeRate, rateDate) VALUES (?,?,?,?,?,?,?,?,?)"),
                          {expense.trip_id, expense.expType_id, textArg(expense.paidCurrency), textArg(expense.homeCurrency),
                           textArg(expense.expDate), realArg(expense.amount), textArg(expense.description),
                           realArg(expense.exchangeRate), textArg(expense.rateDate)});
    // This connection's row, whatever another copy of the app inserts meanwhile.
    expense.id = query.lastInsertId().toInt();
    query.finish();
    expense.loaded = true;
}

void VelmoraDAO::updateExpense(const Expense &expense)
{
    exec(QStringLiteral("UPDATE expenses SET expType_id=?, paidCurrency=?, homeCurrency=?, expDate=?, amount=?, description=?, exchangeRate=?, rateDate=? WHERE id=?"),
         {expense.expType_id, textArg(expense.paidCurrency), textArg(expense.homeCurrency), textArg(expense.expDate),
          realArg(expense.amount), textArg(expense.description), realArg(expense.exchangeRate),
          textArg(expense.rateDate), expense.id});
}

QList<Expense> VelmoraDAO::getUnconvertedExpenses(const QString &tripId)
{
    // The home currency is the trip's when the expense was saved before one was known.
    const QString select = QStringLiteral(
        "SELECT expenses.id, expenses.trip_id, expenses.expType_id, expenses.paidCurrency, "
        "COALESCE(NULLIF(expenses.homeCurrency, ''), trips.homeCurrency) as homeCurrency, expenses.expDate, "
        "expenses.amount, expenses.description, expenses.exchangeRate, expenses.rateDate "
        "FROM expenses INNER JOIN trips ON expenses.trip_id = trips.id WHERE ") + kNotConverted;
    if (tripId.isEmpty())
        return list(select + QStringLiteral(" ORDER BY expenses.id"), {}, &VelmoraDAO::processTripExpRow);
    return list(select + QStringLiteral(" AND expenses.trip_id = ? ORDER BY expenses.id"), {textArg(tripId)},
                &VelmoraDAO::processTripExpRow);
}

bool VelmoraDAO::saveConversion(const Expense &asked, double rate, const QString &rateDate)
{
    // Only while the expense is still what was asked about and still has no rate: an edit
    // made meanwhile is not overwritten with a rate for another amount.
    QSqlQuery query = run(QStringLiteral("UPDATE expenses SET homeCurrency=?, exchangeRate=?, rateDate=? "
                                         "WHERE id=? AND paidCurrency=? AND amount=? AND ") + kNotConverted,
                          {textArg(asked.homeCurrency), realArg(rate), textArg(rateDate), asked.id,
                           textArg(asked.paidCurrency), realArg(asked.amount)});
    const bool saved = query.numRowsAffected() > 0;
    query.finish();
    return saved;
}

QList<AllTripDetails> VelmoraDAO::getTripExpenseSummaryPerCurrency(const QString &tripId)
{
    const QString homeKey = QStringLiteral("CASE WHEN ") + kNotConverted
                            + QStringLiteral(" THEN NULL ELSE expenses.homeCurrency END");
    return list(QStringLiteral("SELECT expenses.expType_id, expenses.paidCurrency, ") + homeKey
                    + QStringLiteral(" as homeCurrency, SUM(CASE WHEN ") + kNotConverted
                    + QStringLiteral(" THEN NULL ELSE ROUND(expenses.amount * expenses.exchangeRate,2) END) as homeAmount, "
                                     "SUM(ROUND(expenses.amount,2)) as amount, SUM(CASE WHEN ") + kNotConverted
                    + QStringLiteral(" THEN 1 ELSE 0 END) as notConverted, MIN(expensetype.expDesc) as expDesc "
                                     "FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                                     "WHERE expenses.trip_id= ? GROUP BY expenses.expType_id, expenses.paidCurrency, ")
                    + homeKey + QStringLiteral(" ORDER BY MAX(expenses.id) desc, expenses.paidCurrency"),
                {textArg(tripId)}, &VelmoraDAO::processAllTripExpDetailsRow);
}

QList<CurrencyTotal> VelmoraDAO::getTripSpending(const QString &tripId)
{
    // Each converted expense counts its home amount as the lists show it, in hundredths (the
    // rounding of the lists' own sums for any amount below 10^13); those not converted, or
    // whose amount is out of range, count under ''. Expenses of no known type are not listed.
    static const QString sql = [] {
        const QString home = QStringLiteral("ROUND(expenses.amount * expenses.exchangeRate,2)");
        const QString converted = QStringLiteral("(NOT ") + kNotConverted + QStringLiteral(" AND ABS(COALESCE(") + home
                                  + QStringLiteral(", 0)) < 9e999)");
        return QStringLiteral("SELECT CASE WHEN %1 THEN expenses.homeCurrency ELSE '' END AS currency, "
                              "SUM(CASE WHEN %1 THEN CAST(ROUND(COALESCE(%2, 0) * 100) AS INTEGER) ELSE 0 END) AS cents, "
                              "COUNT(*) AS count FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                              "WHERE expenses.trip_id = ? GROUP BY currency")
            .arg(converted, home);
    }();
    SqliteStatement statement(sqlConnection(), sql, {textArg(tripId)});
    QList<CurrencyTotal> totals;
    while (statement.next())
        totals.append({statement.text(0), statement.integer(1), int(statement.integer(2))});
    return totals;
}

MoneyTotals VelmoraDAO::getTripTotals(const QString &tripId)
{
    return moneyTotals(QStringLiteral("expenses.trip_id = ?"), textArg(tripId));
}

MoneyTotals VelmoraDAO::getTotalsByType(const QString &expTypeId)
{
    return moneyTotals(QStringLiteral("expenses.expType_id = ?"), textArg(expTypeId));
}

MoneyTotals VelmoraDAO::getTotalsByDate(const QString &datePart)
{
    return moneyTotals(QStringLiteral("expenses.expDate LIKE ?"), QStringLiteral("%") + datePart + QStringLiteral("%"));
}

// Like the totals texts, over every matching expense, whether or not its trip or type exists.
MoneyTotals VelmoraDAO::moneyTotals(const QString &condition, const QVariant &arg)
{
    const auto sums = [&](const QString &currency, const QString &sum, const QString &extra) {
        QList<CurrencyAmount> amounts;
        QSqlQuery query = run(QStringLiteral("SELECT %1, SUM(%2) FROM expenses WHERE %3%4 GROUP BY %1 ORDER BY %1")
                                  .arg(currency, sum, condition, extra),
                              {arg});
        while (query.next())
            amounts.append({query.value(0).toString(), query.value(1).toDouble()});
        if (query.lastError().isValid())
            throw DatabaseError(query.lastError());
        query.finish();
        return amounts;
    };
    MoneyTotals totals;
    totals.home = sums(QStringLiteral("expenses.homeCurrency"),
                       QStringLiteral("ROUND(expenses.amount * expenses.exchangeRate,2)"),
                       QStringLiteral(" AND NOT ") + kNotConverted);
    totals.paid = sums(QStringLiteral("COALESCE(expenses.paidCurrency, '')"), QStringLiteral("ROUND(expenses.amount,2)"),
                       QString());
    QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM expenses WHERE %1 AND ").arg(condition) + kNotConverted,
                          {arg});
    if (count.next())
        totals.notConverted = count.value(0).toInt();
    count.finish();
    return totals;
}

void VelmoraDAO::deleteTripExpense(int id)
{
    exec(QStringLiteral("DELETE FROM expenses WHERE id = ?"), {id});
}

QList<AllTripDetails> VelmoraDAO::getExpensesOfAllTrips()
{
    return list(QStringLiteral("SELECT ") + kExpenseColumns
                    + QStringLiteral(" FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id ORDER BY expenses.trip_id, expenses.id desc"),
                {}, &VelmoraDAO::processAllTripExpDetailsRow);
}

bool VelmoraDAO::holdsMoreExpensesThan(int count)
{
    SqliteStatement statement(sqlConnection(), QStringLiteral("SELECT 1 FROM expenses LIMIT 1 OFFSET ?"), {count});
    return statement.next();
}

// ---- Currencies

QList<Currency> VelmoraDAO::getCurrencies()
{
    return list(QStringLiteral("SELECT * FROM currency ORDER BY code"), {}, &VelmoraDAO::processCurrencyRow);
}

QStringList VelmoraDAO::getCurrenciesArray()
{
    QStringList texts;
    for (const Currency &currency : getCurrencies())
        texts.append(currency.curName);
    return texts;
}

void VelmoraDAO::createCurrency(Currency &currency)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO currency (id, code, name, last_excRate) VALUES (?,?,?,?)"),
         {currency.id, textArg(currency.curCode), textArg(currency.curName), realArg(currency.last_excRate)});
    currency.loaded = true;
}

void VelmoraDAO::updateCurrencyRate(const QString &code, double rate)
{
    exec(QStringLiteral("UPDATE currency SET last_excRate = ? WHERE CODE = ?"), {realArg(rate), textArg(code)});
}

void VelmoraDAO::updatePairRate(const CurrencyPairRate &rate)
{
    // A rate of an earlier day (asked for an older expense) does not replace a newer one.
    exec(QStringLiteral("INSERT INTO currency_pair_rate (paidCurrency, homeCurrency, rate, rateDate) VALUES (?,?,?,?) "
                        "ON CONFLICT (paidCurrency, homeCurrency) DO UPDATE SET rate = excluded.rate, rateDate = excluded.rateDate "
                        "WHERE excluded.rateDate IS NULL OR currency_pair_rate.rateDate IS NULL "
                        "OR excluded.rateDate >= currency_pair_rate.rateDate"),
         {textArg(rate.paidCurrency), textArg(rate.homeCurrency), realArg(rate.rate), textArg(rate.rateDate)});
}

std::optional<CurrencyPairRate> VelmoraDAO::getPairRate(const QString &paid, const QString &home)
{
    const auto stored = [this](const QString &from, const QString &to) -> std::optional<CurrencyPairRate> {
        SqliteStatement statement(sqlConnection(),
                                  QStringLiteral("SELECT rate, rateDate FROM currency_pair_rate WHERE paidCurrency = ? AND homeCurrency = ?"),
                                  {textArg(from), textArg(to)});
        std::optional<CurrencyPairRate> found;
        if (statement.next() && statement.real(0) > 0) {
            const ResultRow row(statement);
            found = CurrencyPairRate{true, from, to, statement.real(0), row.text(QStringLiteral("rateDate"))};
        }
        return found;
    };
    if (std::optional<CurrencyPairRate> direct = stored(paid, home))
        return direct;
    // The reverse pair serves too: a rate of CAD into EUR is the inverse of EUR into CAD.
    std::optional<CurrencyPairRate> reverse = stored(home, paid);
    if (!reverse)
        return std::nullopt;
    return CurrencyPairRate{true, paid, home, 1.0 / reverse->rate, reverse->rateDate};
}

std::optional<QString> VelmoraDAO::getLastCurrencyRate(const QString &code)
{
    QSqlQuery query = run(QStringLiteral("SELECT last_excRate FROM currency WHERE code = ?"), {textArg(code)});
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    const QString rate = plainNumber(query.value(0).toDouble());
    query.finish();
    return rate;
}

// ---- Planner

QList<Plan> VelmoraDAO::plans(const QString &condition, const QVariantList &args)
{
    return list(kPlanSelect + condition + kPlanOrder, args, &VelmoraDAO::processPlanRow);
}

namespace {

struct PlanCondition {
    const char *condition;
    // Plans of one moment come as the full list's index gives them.
    bool newestFirst;
};

PlanCondition planCondition(PlanScope scope)
{
    static const QHash<PlanScope, PlanCondition> scopes{
        {PlanScope::All, {"", true}},
        {PlanScope::Trip, {"WHERE planner.trip_id=? ", false}},
        {PlanScope::Month, {"WHERE planner.when_month=? ", false}},
        {PlanScope::MonthDay, {"WHERE planner.when_month=? and planner.when_day=? ", true}},
        {PlanScope::MonthYear, {"WHERE planner.when_month=? and planner.when_year=? ", true}},
        {PlanScope::Date, {"WHERE planner.when_month=? and planner.when_day=? and planner.when_year=? ", false}},
        {PlanScope::Day, {"WHERE planner.when_day=? ", false}},
        {PlanScope::DayYear, {"WHERE planner.when_day=? and planner.when_year=? ", false}},
        {PlanScope::Year, {"WHERE planner.when_year=? ", false}},
    };
    return scopes.value(scope);
}

QVariantList planArgs(const QVariantList &args)
{
    QVariantList bound;
    for (const QVariant &arg : args)
        bound.append(arg.typeId() == QMetaType::QString ? textArg(arg.toString()) : arg);
    return bound;
}

} // namespace

QList<Plan> VelmoraDAO::getPlansWindow(PlanScope scope, const QVariantList &args, WindowKey &key, int limit)
{
    const PlanCondition chosen = planCondition(scope);
    QList<SortColumn> order;
    for (const char *part : {"when_year", "when_month", "when_day", "when_hour", "when_minute"}) {
        const QString column = QString::fromLatin1(part);
        order.append({QStringLiteral("planner.") + column, column, true});
    }
    order.append({QStringLiteral("planner.id"), QStringLiteral("id"), chosen.newestFirst});
    return window(kPlanSelect, QString::fromLatin1(chosen.condition), planArgs(args), order, key, limit,
                  &VelmoraDAO::processPlanRow);
}

int VelmoraDAO::countPlans(PlanScope scope, const QVariantList &args)
{
    SqliteStatement statement(sqlConnection(),
                              QStringLiteral("SELECT COUNT(*) FROM planner INNER JOIN trips ON planner.trip_id=trips.id ")
                                  + QString::fromLatin1(planCondition(scope).condition),
                              planArgs(args));
    return statement.next() ? int(statement.integer(0)) : 0;
}

QList<Plan> VelmoraDAO::getPlans()
{
    return plans(QString(), {});
}

QList<Plan> VelmoraDAO::getTripPlans(int tripId)
{
    return plans(QStringLiteral("WHERE planner.trip_id=? "), {tripId});
}

QList<Plan> VelmoraDAO::getTripPlansByMonth(const QString &month)
{
    return plans(QStringLiteral("WHERE planner.when_month=? "), {textArg(month)});
}

QList<Plan> VelmoraDAO::getTripPlansByMonthDay(const QString &month, const QString &day)
{
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_day=? "), {textArg(month), textArg(day)});
}

QList<Plan> VelmoraDAO::getTripPlansByMonthYear(const QString &month, const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_year=? "), {textArg(month), textArg(year)});
}

QList<Plan> VelmoraDAO::getTripPlansByDate(const QString &month, const QString &day, const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_day=? and planner.when_year=? "),
                 {textArg(month), textArg(day), textArg(year)});
}

QList<Plan> VelmoraDAO::getTripPlansByDay(const QString &day)
{
    return plans(QStringLiteral("WHERE planner.when_day=? "), {textArg(day)});
}

QList<Plan> VelmoraDAO::getTripPlansByDayYear(const QString &day, const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_day=? and planner.when_year=? "), {textArg(day), textArg(year)});
}

QList<Plan> VelmoraDAO::getTripPlansByYear(const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_year=? "), {textArg(year)});
}

QList<Plan> VelmoraDAO::getPlan(const QString &id)
{
    return list(QStringLiteral("SELECT * FROM planner WHERE id=?"), {textArg(id)}, &VelmoraDAO::processPlanRow);
}

void VelmoraDAO::createPlan(Plan &plan)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO planner (trip_id, when_day, when_month,when_year,when_hour,when_minute,plan_what,plan_where, info) VALUES (?,?,?,?,?,?,?,?,?)"),
         {plan.trip_id, textArg(plan.when_day), textArg(plan.when_month), textArg(plan.when_year),
          textArg(plan.when_hour), textArg(plan.when_minute), textArg(plan.plan_what), textArg(plan.plan_where),
          textArg(plan.info)});
    plan.loaded = true;
}

void VelmoraDAO::updatePlan(Plan &plan)
{
    exec(QStringLiteral("UPDATE planner SET trip_id=?,when_day=?,when_month=?,when_year=?,when_hour=?,when_minute=?,plan_what=?,plan_where=?,info=? WHERE id=?"),
         {plan.trip_id, textArg(plan.when_day), textArg(plan.when_month), textArg(plan.when_year),
          textArg(plan.when_hour), textArg(plan.when_minute), textArg(plan.plan_what), textArg(plan.plan_where),
          textArg(plan.info), plan.id});
    plan.loaded = true;
}

void VelmoraDAO::deletePlan(int id)
{
    exec(QStringLiteral("DELETE FROM planner WHERE id = ?"), {id});
}

// ---- Packing list, links, contacts, languages

QList<Packlist> VelmoraDAO::getPacklist(const QString &tripId)
{
    return list(QStringLiteral("SELECT * FROM packlist WHERE trip_id = ? ORDER BY item"), {textArg(tripId)},
                &VelmoraDAO::processPacklistRow);
}

void VelmoraDAO::createPacklistItem(Packlist &item)
{
    exec(QStringLiteral("INSERT INTO packlist (trip_id,item,done) VALUES (?,?,?)"),
         {item.trip_id, textArg(item.item), item.done});
    item.loaded = true;
}

void VelmoraDAO::markPacklistItemDone(int id, int done)
{
    exec(QStringLiteral("UPDATE packlist SET done=? WHERE id=?"), {done, id});
}

void VelmoraDAO::deletePackList(int id)
{
    exec(QStringLiteral("DELETE FROM packlist WHERE id = ?"), {id});
}

QList<Link> VelmoraDAO::getLinks()
{
    return list(QStringLiteral("SELECT * FROM links ORDER BY name"), {}, &VelmoraDAO::processLinkRow);
}

void VelmoraDAO::createLink(Link &link)
{
    exec(QStringLiteral("INSERT INTO links (name,url) VALUES (?,?)"), {textArg(link.name), textArg(link.url)});
    link.loaded = true;
}

void VelmoraDAO::deleteLink(int id)
{
    exec(QStringLiteral("DELETE FROM links WHERE id = ?"), {id});
}

QList<Contact> VelmoraDAO::getContacts(const QString &tripId)
{
    if (tripId.isEmpty())
        return list(QStringLiteral("SELECT * FROM contacts WHERE trip_id=0 ORDER BY name"), {}, &VelmoraDAO::processContactRow);
    return list(QStringLiteral("SELECT * FROM contacts WHERE trip_id = ? OR trip_id=0 ORDER BY name"), {textArg(tripId)},
                &VelmoraDAO::processContactRow);
}

void VelmoraDAO::createContact(Contact &contact)
{
    exec(QStringLiteral("INSERT INTO contacts (trip_id,name,phone) VALUES (?,?,?)"),
         {contact.trip_id, textArg(contact.name), textArg(contact.phone)});
    contact.loaded = true;
}

void VelmoraDAO::deleteContact(int id)
{
    exec(QStringLiteral("DELETE FROM contacts WHERE id = ?"), {id});
}

void VelmoraDAO::createLanguage(Language &language)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO language (id, code, name) VALUES (?,?,?)"),
         {language.id, textArg(language.code), textArg(language.name)});
    language.loaded = true;
}

// ---- Row mappings

// The trip columns, each or empty, as both trip records carry them.
template <typename TripRecord>
TripRecord tripFromRow(const ResultRow &row)
{
    TripRecord trip;
    trip.loaded = true;
    trip.id = row.integer(QStringLiteral("id"));
    trip.title = row.textOrEmpty(QStringLiteral("title"));
    trip.description = row.textOrEmpty(QStringLiteral("description"));
    trip.tripDate = row.textOrEmpty(QStringLiteral("tripDate"));
    trip.homeCurrency = row.textOrEmpty(QStringLiteral("homeCurrency"));
    trip.tripCurrency = row.textOrEmpty(QStringLiteral("tripCurrency"));
    trip.tripPhoto = row.textOrEmpty(QStringLiteral("tripPhoto"));
    return trip;
}

Trips VelmoraDAO::processTripRow(const ResultRow &row) const
{
    return tripFromRow<Trips>(row);
}

AllTripDetails VelmoraDAO::processAllTripDetailsRow(const ResultRow &row) const
{
    AllTripDetails trip = tripFromRow<AllTripDetails>(row);
    trip.width = QString::number(getScreenWidth() - 150);
    return trip;
}

AllTripDetails VelmoraDAO::processAllTripBlankRow() const
{
    AllTripDetails blank;
    blank.loaded = true;
    blank.id = 0;
    blank.title = QStringLiteral("Select All");
    blank.description = ResultRow::emptyText();
    blank.tripDate = ResultRow::emptyText();
    blank.homeCurrency = ResultRow::emptyText();
    blank.tripCurrency = ResultRow::emptyText();
    blank.tripPhoto = ResultRow::emptyText();
    return blank;
}

TripBudget VelmoraDAO::processTripBudgetRow(const ResultRow &row) const
{
    TripBudget budget;
    budget.endDate = row.textOrEmpty(QStringLiteral("tripEndDate"));
    if (!row.text(QStringLiteral("budget")).isNull())
        budget.amount = row.real(QStringLiteral("budget"));
    budget.perDay = row.integer(QStringLiteral("budgetPerDay")) != 0;
    return budget;
}

AllTripDetails VelmoraDAO::processAllTripExpDetailsRow(const ResultRow &row) const
{
    AllTripDetails expense;
    expense.loaded = true;
    expense.id = row.integer(QStringLiteral("id"));
    expense.description = row.textOrEmpty(QStringLiteral("description"));
    expense.homeCurrency = row.text(QStringLiteral("homeCurrency"));
    expense.trip_id = row.integer(QStringLiteral("trip_id"));
    expense.expType_id = row.integer(QStringLiteral("expType_id"));
    expense.paidCurrency = row.text(QStringLiteral("paidCurrency"));
    expense.expDate = row.textOrEmpty(QStringLiteral("expDate"));
    expense.amount = row.real(QStringLiteral("amount"));
    expense.exchangeRate = row.real(QStringLiteral("excRate"));
    expense.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    expense.expIcon = row.textOrEmpty(QStringLiteral("expIcon"));
    expense.homeAmount = row.real(QStringLiteral("homeAmount"));
    expense.rateDate = row.textOrEmpty(QStringLiteral("rateDate"));
    expense.notConverted = row.integer(QStringLiteral("notConverted"));
    expense.exactRate = row.real(QStringLiteral("exactRate"));
    // Not zero: unknown until the expense is converted.
    if (expense.notConverted > 0)
        expense.homeAmount = velmora::NaN;
    return expense;
}

AllTripDetails VelmoraDAO::processAllTripExpDetailsRow2(const ResultRow &row) const
{
    AllTripDetails expense = processAllTripExpDetailsRow(row);
    expense.title = row.text(QStringLiteral("title"));
    return expense;
}

Expense VelmoraDAO::processTripExpRow(const ResultRow &row) const
{
    Expense expense;
    expense.loaded = true;
    expense.id = row.integer(QStringLiteral("id"));
    expense.trip_id = row.integer(QStringLiteral("trip_id"));
    expense.expType_id = row.integer(QStringLiteral("expType_id"));
    expense.homeCurrency = row.text(QStringLiteral("homeCurrency"));
    expense.paidCurrency = row.text(QStringLiteral("paidCurrency"));
    expense.expDate = row.textOrEmpty(QStringLiteral("expDate"));
    expense.amount = row.real(QStringLiteral("amount"));
    expense.description = row.textOrEmpty(QStringLiteral("description"));
    expense.exchangeRate = row.real(QStringLiteral("exchangeRate"));
    expense.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    expense.rateDate = row.textOrEmpty(QStringLiteral("rateDate"));
    return expense;
}

Plan VelmoraDAO::processPlanRow(const ResultRow &row) const
{
    Plan plan;
    plan.loaded = true;
    plan.id = row.integer(QStringLiteral("id"));
    plan.trip_id = row.integer(QStringLiteral("trip_id"));
    plan.trip_title = row.text(QStringLiteral("title"));
    plan.when_day = row.text(QStringLiteral("when_day"));
    plan.when_month = row.text(QStringLiteral("when_month"));
    plan.when_year = row.text(QStringLiteral("when_year"));
    plan.when_hour = row.text(QStringLiteral("when_hour"));
    plan.when_minute = row.text(QStringLiteral("when_minute"));
    plan.plan_what = row.textOrEmpty(QStringLiteral("plan_what"));
    plan.plan_where = row.textOrEmpty(QStringLiteral("plan_where"));
    plan.info = row.textOrEmpty(QStringLiteral("info"));
    return plan;
}

Currency VelmoraDAO::processCurrencyRow(const ResultRow &row) const
{
    Currency currency;
    currency.loaded = true;
    currency.id = row.integer(QStringLiteral("id"));
    currency.curCode = row.textOrEmpty(QStringLiteral("code"));
    currency.curName = currency.curCode + QStringLiteral(" - ") + row.textOrEmpty(QStringLiteral("name"));
    return currency;
}

ExpenseType VelmoraDAO::processExpTypeRow(const ResultRow &row) const
{
    ExpenseType type;
    type.loaded = true;
    type.id = row.integer(QStringLiteral("id"));
    type.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    type.expIcon = row.textOrEmpty(QStringLiteral("expIcon"));
    return type;
}

Packlist VelmoraDAO::processPacklistRow(const ResultRow &row) const
{
    Packlist item;
    item.loaded = true;
    item.id = row.integer(QStringLiteral("id"));
    item.trip_id = row.integer(QStringLiteral("trip_id"));
    item.item = row.textOrEmpty(QStringLiteral("item"));
    item.done = row.integer(QStringLiteral("done")) != 0 ? 1 : 0;
    return item;
}

Link VelmoraDAO::processLinkRow(const ResultRow &row) const
{
    Link link;
    link.loaded = true;
    link.id = row.integer(QStringLiteral("id"));
    link.name = row.textOrEmpty(QStringLiteral("name"));
    link.url = row.textOrEmpty(QStringLiteral("url"));
    return link;
}

Contact VelmoraDAO::processContactRow(const ResultRow &row) const
{
    Contact contact;
    contact.loaded = true;
    contact.id = row.integer(QStringLiteral("id"));
    contact.trip_id = row.integer(QStringLiteral("trip_id"));
    contact.name = row.textOrEmpty(QStringLiteral("name"));
    contact.phone = row.textOrEmpty(QStringLiteral("phone"));
    return contact;
}
