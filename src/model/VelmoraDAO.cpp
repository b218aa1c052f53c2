/*
 * Gives its caller one object for reading and writing the app's SQLite file, and hands the SQL to
 * one store per kind of record. The connection is made when a statement first needs it:
 * sqlConnection opens the file, creates or completes its tables and seeds, or falls back to
 * reading only. Changes to trips, expenses, plans and the like run under a Write, which gathers
 * what changed in m_changes and tells DataEvents when the outermost one ends without an exception.
 * The database folder and seed root are shared by the whole process and are read at opening.
 */
#include "model/VelmoraDAO.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/NewStoreSchema.h"
#include "model/PlainNumber.h"
#include "model/RateDigits.h"
#include "model/SchemaMigration.h"
#include "model/SeedReader.h"
#include "model/SetUpFiles.h"
#include "model/SqlScript.h"
#include "model/SqliteStatement.h"
#include "model/SqliteTuning.h"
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
#include <exception>
#include <cmath>

namespace {

// A static inside a function is made at first use, so it is ready even for a call during static
// initialisation. The reference lets setDatabaseDir replace the value that later openings read.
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

// Simultaneous starts meet here: a file another process is switching to WAL or seeding can
// answer "busy" at once, without the busy timeout's wait, so opening tries again for a while.
constexpr qint64 OPEN_RETRY_MS = 5000;
// The pause doubles and then stays at the longest: 5, 10, 20, 40, 80, 100, 100 ms.
constexpr int FIRST_PAUSE_MS = 5;
constexpr int LONGEST_PAUSE_MS = 100;

// Runs attempt until it returns, and passes on at once any DatabaseError that is not Busy. attempt
// may run many times, so it must be able to start over from whatever a failed try left behind. The
// time limit is looked at only after a failure: a try begun at 4.9 s may still wait out its own
// busy timeout and succeed.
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
        // bounded(n) gives 0 to n - 1, so the sleep above lasts 5 to 9 ms at a pause of 5, and 100
        // to 199 ms at a pause of 100.
        pauseMs = std::min(pauseMs * 2, LONGEST_PAUSE_MS);
    }
}

// Kept apart from kSchemaStatements because firstSchema() answers without them. In both lists a
// table comes before its indexes, and the statements run in the order written.
const QString kContactsStatements[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS contacts ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, name VARCHAR(255), phone VARCHAR(35))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_contacts ON contacts (id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_contacts_tripid ON contacts (trip_id)"),
};

// IF NOT EXISTS looks at the name alone: a column added to one of these texts reaches new files,
// but not a table that is already there. Existing files have to gain it another way, as through
// SchemaMigration.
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

// The tables every file has had (contacts came a little later), as statements.
QStringList firstStatements()
{
    QStringList statements(std::begin(kSchemaStatements), std::end(kSchemaStatements));
    statements.append(QStringList(std::begin(kContactsStatements), std::end(kContactsStatements)));
    return statements;
}

// The same for every new file of the process, so worked out once.
const NewStoreSchema &newStoreSchema()
{
    // C++ builds a local static once, even when several threads get here together.
    static const NewStoreSchema schema(firstStatements(), SchemaMigration::newFileStatements());
    return schema;
}

} // namespace

// Stands around one change to the store. The outermost Write calls aboutToWrite before the SQL
// runs, those opened while it lives add their changes to the same list, and its end tells them all
// together. Declare it before calling the store, so that it outlives the store's transaction and
// whoever is told can read the committed rows.
class VelmoraDAO::Write {
public:
    Write(VelmoraDAO &store, std::initializer_list<DataEvents::Change> changes)
        : m_store(store)
        , m_exceptions(std::uncaught_exceptions())
    {
        // Going from 0 to 1 announces the write; an inner Write, going from 1 to 2, does not.
        if (m_store.m_writeDepth++ == 0)
            DataEvents::instance()->aboutToWrite();
        m_store.m_changes.append(changes);
    }
    ~Write()
    {
        // With two nested Writes the inner one brings the depth from 2 to 1 and returns here; the
        // outer one brings it to 0 and goes on.
        if (--m_store.m_writeDepth > 0)
            return;
        // The list is emptied before anyone is told, so a Write opened by a listener starts with a
        // list of its own. It is emptied after a failure too, or the next write would tell changes
        // that never happened.
        const QList<DataEvents::Change> changes = std::exchange(m_store.m_changes, {});
        // Compared with the count at construction, not with zero: a Write made while another
        // exception is unwinding starts at 1, and if it ends normally the count is still 1 and its
        // changes are told. A throw out of this scope makes the count one higher, and nothing is
        // told.
        if (std::uncaught_exceptions() == m_exceptions)
            DataEvents::instance()->changed(changes);
    }
    Write(const Write &) = delete;
    Write &operator=(const Write &) = delete;

private:
    VelmoraDAO &m_store;
    int m_exceptions;
};

namespace {
using What = DataEvents::What;
}

// Opens nothing: the stores are given m_sql, which calls sqlConnection when a statement needs the
// connection. The lambdas hold this, so they are good only while the object lives at this address.
VelmoraDAO::VelmoraDAO()
    : m_sql([this] { return sqlConnection(); })
    , m_trips(m_sql, [this] { return getScreenWidth(); })
    , m_types(m_sql)
    , m_expenses(m_sql)
    , m_currencies(m_sql)
    , m_plans(m_sql)
    , m_packlist(m_sql)
    , m_links(m_sql)
    , m_contacts(m_sql)
{
    static std::atomic<int> counter{0};
    // Qt keeps connections by name for the whole process, so two objects with one name would
    // share, and close, the same connection. The atomic counter keeps the names apart across
    // threads: velmora-1, velmora-2 and so on.
    m_connectionName = QStringLiteral("velmora-%1").arg(++counter);
}

VelmoraDAO::~VelmoraDAO()
{
    // False when no statement ever asked for the connection; then there is nothing to close.
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            // The inner block ends db's life before removeDatabase, since Qt warns that a
            // connection is still in use while a QSqlDatabase copy of it exists. The false keeps
            // database() from opening a closed connection.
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

// Read when a connection opens, so an object that is already open keeps its file. An empty dir
// brings back the platform's app data folder.
void VelmoraDAO::setDatabaseDir(const QString &dir)
{
    databaseDirOverride() = dir;
}

QStringList VelmoraDAO::firstSchema()
{
    return QStringList(std::begin(kSchemaStatements), std::end(kSchemaStatements));
}

QString VelmoraDAO::seedRoot()
{
    return seedRootValue();
}

// Has to be set before the opening that seeds a file, as the seeding asks for the root at that
// moment.
void VelmoraDAO::setSeedRoot(const QString &root)
{
    seedRootValue() = root;
}

// Statements run through m_sql come here each time, so once m_open is set this is no more than a
// lookup by name. The set-up inside openDatabase comes back here as well, which is why m_open is
// set before its first statement through m_sql. Qt lets a connection be used only in the thread
// that created it, so a VelmoraDAO has to stay in the thread of its first statement.
QSqlDatabase VelmoraDAO::sqlConnection()
{
    if (!m_open) {
        const QString file = QDir(databaseDir()).filePath(databaseFileName());
        // When this throws, m_open is still false, so the next statement tries the opening again.
        openDatabase(file);
        // Commits of other copies of the app reach this process's screens too; those made
        // until now are told before this connection's first read, not while its screen scrolls.
        DataEvents::instance()->watch(QFileInfo(file).absoluteFilePath());
        DataEvents::instance()->checkFile();
    }
    return QSqlDatabase::database(m_connectionName, false);
}

// Opens for writing if it can, else for reading. The read-only way is tried only when the error is
// NotWritable and the file exists; if that fails too, the bare throw passes on the first error,
// the one that tells why writing failed.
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

// Retries and the read-only fallback come here again under the same name, so a connection already
// registered is taken up again; adding the name a second time would make Qt replace it with a
// warning. A failed open leaves as a DatabaseError, which the callers sort by kind.
QSqlDatabase VelmoraDAO::connectTo(const QString &name, const QString &options)
{
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // A new file name or option takes effect at the next open, so a connection left open by an
    // earlier try is closed first.
    db.close();
    db.setDatabaseName(name);
    db.setConnectOptions(options);
    // Every home amount the statements work out is rounded by the app's one money rule.
    SqliteTuning::openConnection(db);
    return db;
}

void VelmoraDAO::openForWriting(const QString &file)
{
    QSqlDatabase db = connectTo(file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // Set before the set-up below, whose steps ask m_sql for the connection: with m_open false,
    // sqlConnection would start opening the file again from inside its own opening.
    m_open = true;
    try {
        // WAL lets the four screens' connections read while one writes; FULL keeps each
        // commit durable on power loss.
        SqlScript::run(db, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL")});
        // A file already set up returns before the transaction, so an ordinary start takes no
        // write lock and does not queue behind other writers.
        if (SetUpFiles::isSetUp(db, file))
            return;
        // Schema and seed commit together: a first start that stops part-way leaves no
        // half-seeded file. Every file gains the tables it lacks, so one holding none of
        // them, or only some, opens as a new one would and keeps every row it holds.
        TransactionGuard transaction(db);
        // Asked once the write lock is held. When two processes start on an empty file, the second
        // waits at BEGIN IMMEDIATE, then finds the tables of the first and goes to completeFile.
        if (holdsNothing())
            makeNewFile();
        else
            completeFile();
        // Read while the lock keeps other processes from altering the schema, but remembered only
        // after the commit: a failed commit must not leave the file noted as set up.
        const qint64 cookie = SetUpFiles::schemaCookie(db);
        transaction.commit();
        SetUpFiles::remember(file, cookie);
    } catch (...) {
        // The transaction has rolled back by now, as unwinding leaves the try block before the
        // handler runs. With m_open false the next statement goes through the opening again and
        // not to a closed connection.
        m_open = false;
        db.close();
        throw;
    }
}

// Answers false on a DatabaseError, so that openDatabase can pass on the failure to write. It
// creates, seeds and migrates nothing: a table the file lacks is still lacking, and statements on
// it fail.
bool VelmoraDAO::openReadOnly(const QString &file)
{
    // SQLite reads a WAL file read-only only beside its journal files; with none there and no
    // way to create them it must take the file as unchanging, which is safe only while no
    // journal holds rows not yet copied into the file.
    const bool journalHoldsRows = QFileInfo(file + QStringLiteral("-wal")).size() > 0;
    // Built through QUrl so that a ? or # in the path is percent-encoded and not taken for the
    // start of the query.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    uri.setQuery(journalHoldsRows ? QStringLiteral("mode=ro") : QStringLiteral("immutable=1"));
    try {
        connectTo(uri.toString(QUrl::FullyEncoded),
                  QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        // Has to come before tableNames, which reaches the connection through sqlConnection and
        // would otherwise begin another opening.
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

// Asked anew for each list of trips, so a resized window shows in the next list and not in one
// already read.
int VelmoraDAO::getScreenWidth() const
{
    return Platform::appWindowWidth();
}

// The answer includes SQLite's own sqlite_sequence, which comes with the first AUTOINCREMENT
// table. Compare its size with that of another such list, not with a fixed number.
QStringList VelmoraDAO::tableNames()
{
    QSqlQuery query = m_sql.run(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"), {});
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    query.finish();
    return names;
}

// SQL cannot bind a table's name, so it is put into the text: pass a literal. EXISTS stops at the
// first row, so a long table costs no more than a short one.
bool VelmoraDAO::holdsRows(const QString &table)
{
    QSqlQuery query = m_sql.run(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table), {});
    const bool rows = query.next() && query.value(0).toBool();
    query.finish();
    return rows;
}

// Nothing in it, not even a level: a file just created (or left empty).
bool VelmoraDAO::holdsNothing()
{
    SqliteStatement statement(m_sql.db(), QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master) = 0 AND user_version = 0 FROM pragma_user_version"), {});
    return statement.next() && statement.integer(0) == 1;
}

// The whole schema in two scripts around the seeds, with nothing to look at first.
void VelmoraDAO::makeNewFile()
{
    const NewStoreSchema &schema = newStoreSchema();
    SqlScript::run(m_sql.db(), schema.beforeSeeds());
    // No list is checked for rows first, as completeFile's way does: holdsNothing found the file
    // empty under the same write lock.
    seedQuietly([this] {
        const QString root = seedRoot();
        seedExpenseTypes(root);
        seedCurrencies(root);
        seedLanguages(root);
    });
    SqlScript::run(m_sql.db(), schema.afterSeeds());
}

// A file that holds something gains what it lacks, step by step, each step looking first.
void VelmoraDAO::completeFile()
{
    // Taken before createDatabase runs. Afterwards expensetype would be in the list for any file,
    // and its seeds would never be read.
    const QStringList tablesBefore = tableNames();
    createDatabase();
    seedQuietly([&] { populateDatabase(tablesBefore); });
    // The two sizes differ when createDatabase has added a table: 9 names before and 10 after pass
    // true, 10 and 10 pass false.
    SchemaMigration::migrate(m_sql.db(), tableNames().size() != tablesBefore.size());
}

void VelmoraDAO::seedQuietly(const std::function<void()> &seed)
{
    // The seed lists are no change any screen has shown yet; a write that opened the file
    // keeps the changes it is about to tell.
    const QList<DataEvents::Change> pending = m_changes;
    // The empty list is meant: this Write is here to raise m_writeDepth, so that one opened while
    // seed runs would be an inner one and tell nothing by itself.
    const Write seeding(*this, {});
    seed();
    // Put back before seeding is destroyed, as its end may be the one that tells m_changes. When
    // createTrip is the call that opens the file, pending holds the Trips change, and createTrip's
    // own Write tells exactly that later.
    m_changes = pending;
}

// Every statement creates only what is missing: on a file that has it all, nothing changes.
void VelmoraDAO::createDatabase()
{
    for (const QString &sql : kSchemaStatements)
        m_sql.exec(sql);
    for (const QString &sql : kContactsStatements)
        m_sql.exec(sql);
}

// Expense types are seeded only into a table just made: a traveller may have deleted every
// one. No screen edits the currencies or languages, so an empty list of either is filled.
void VelmoraDAO::populateDatabase(const QStringList &tablesBefore)
{
    const QString root = seedRoot();
    // SQLite matches table names without regard to case, so the search does too: a table made as
    // ExpenseType counts as present and is not seeded again.
    if (!tablesBefore.contains(QStringLiteral("expensetype"), Qt::CaseInsensitive))
        seedExpenseTypes(root);
    if (!holdsRows(QStringLiteral("currency")))
        seedCurrencies(root);
    if (!holdsRows(QStringLiteral("language")))
        seedLanguages(root);
}

// The ids come from the seed file here, unlike those of currencies and languages; a missing or
// unreadable one becomes 0. A missing text becomes an empty one, which textArg would bind as ''
// and not as NULL.
void VelmoraDAO::seedExpenseTypes(const QString &root)
{
    QList<ExpenseType> types;
    for (const SeedReader::SeedRow &row : SeedReader::read(root + QStringLiteral("/expensetypes.xml"), QStringLiteral("expensetype"))) {
        ExpenseType type;
        type.id = row.value(QStringLiteral("id")).toInt();
        type.expDesc = row.value(QStringLiteral("expDesc"), ResultRow::emptyText());
        type.expIcon = row.value(QStringLiteral("expIcon"), ResultRow::emptyText());
        types.append(type);
    }
    m_types.createExpenseTypes(types);
}

// Ids count from 1 in the order of the seed file, so an entry put in at the top shifts the ids of
// all the others in files seeded later.
void VelmoraDAO::seedCurrencies(const QString &root)
{
    QList<Currency> currencies;
    int counter = 1;
    for (const SeedReader::SeedRow &row : SeedReader::read(root + QStringLiteral("/currencies.xml"), QStringLiteral("currency"))) {
        Currency currency;
        currency.id = counter++;
        currency.curCode = row.value(QStringLiteral("code"), ResultRow::emptyText());
        currency.curName = row.value(QStringLiteral("name"), ResultRow::emptyText());
        currency.last_excRate = 0;
        currencies.append(currency);
    }
    m_currencies.createCurrencies(currencies);
}

// Numbered by position like the currencies: the third entry gets id 3.
void VelmoraDAO::seedLanguages(const QString &root)
{
    QList<Language> languages;
    int counter = 1;
    for (const SeedReader::SeedRow &row : SeedReader::read(root + QStringLiteral("/languages.xml"), QStringLiteral("language"))) {
        Language language;
        language.id = counter++;
        language.code = row.value(QStringLiteral("code"), ResultRow::emptyText());
        language.name = row.value(QStringLiteral("name"), ResultRow::emptyText());
        languages.append(language);
    }
    m_currencies.createLanguages(languages);
}

// Reads need no Write and pass straight on to their store. The first one on a new object also
// opens the file, so even a read can create tables or throw a DatabaseError about the opening.
QList<AllTripDetails> VelmoraDAO::getTrips()
{
    return m_trips.getTrips();
}

QList<AllTripDetails> VelmoraDAO::getTripsWithBlankOption()
{
    return m_trips.getTripsWithBlankOption();
}

QList<Trips> VelmoraDAO::getTrip(const QString &id)
{
    return m_trips.getTrip(id);
}

std::optional<QString> VelmoraDAO::getHomeCurrency(const QString &tripId)
{
    return m_trips.getHomeCurrency(tripId);
}

// The number beside the kind is a trip's id where one is named, as for a new expense or plan.
// Changes to the trips table carry 0 throughout.
void VelmoraDAO::createTrip(Trips &trip)
{
    const Write write(*this, {{What::Trips, 0}});
    m_trips.createTrip(trip);
}

void VelmoraDAO::updateTrip(Trips &trip)
{
    const Write write(*this, {{What::Trips, 0}});
    m_trips.updateTrip(trip);
}

void VelmoraDAO::deleteTrip(int id)
{
    // Names the three tables TripStore::deleteTrip empties of the trip: deleteTrip(7) tells Trips
    // 0, Expenses 7 and Plans 7. A table added to that transaction needs its change added here, or
    // its screens keep showing the deleted rows.
    const Write write(*this, {{What::Trips, 0}, {What::Expenses, id}, {What::Plans, id}});
    m_trips.deleteTrip(id);
}

TripBudget VelmoraDAO::getTripBudget(const QString &tripId)
{
    return m_trips.getTripBudget(tripId);
}

QHash<int, TripBudget> VelmoraDAO::getTripBudgets()
{
    return m_trips.getTripBudgets();
}

// The store writes the trip and its budget in one transaction, so one Trips change covers both,
// and a failure of either tells nothing.
void VelmoraDAO::createTripWithBudget(Trips &trip, const TripBudget &budget)
{
    const Write write(*this, {{What::Trips, 0}});
    m_trips.createTripWithBudget(trip, budget);
}

void VelmoraDAO::updateTripWithBudget(Trips &trip, const TripBudget &budget)
{
    const Write write(*this, {{What::Trips, 0}});
    m_trips.updateTripWithBudget(trip, budget);
}

// End date and budget are columns of the trips table, so a new budget is told as a change of
// Trips.
void VelmoraDAO::updateTripBudget(int tripId, const TripBudget &budget)
{
    const Write write(*this, {{What::Trips, 0}});
    m_trips.updateTripBudget(tripId, budget);
}

QList<ExpenseType> VelmoraDAO::getExpenseTypes()
{
    return m_types.getExpenseTypes();
}

QList<ExpenseType> VelmoraDAO::getExpenseType(const QString &id)
{
    return m_types.getExpenseType(id);
}

void VelmoraDAO::createExpenseType(ExpenseType &type)
{
    const Write write(*this, {{What::ExpenseTypes, 0}});
    m_types.createExpenseType(type);
}

void VelmoraDAO::updateExpenseType(ExpenseType &type)
{
    // An expense row holds just the type's id, so a new description or icon changes how expenses
    // read although none of their rows is written. A type belongs to no trip, hence the 0 for
    // Expenses.
    const Write write(*this, {{What::ExpenseTypes, 0}, {What::Expenses, 0}});
    m_types.updateExpenseType(type);
}

void VelmoraDAO::deleteExpenseType(int id)
{
    // Expenses may still refer to the type that is going, so they are told as well, as for an
    // update.
    const Write write(*this, {{What::ExpenseTypes, 0}, {What::Expenses, 0}});
    m_types.deleteExpenseType(id);
}

QList<AllTripDetails> VelmoraDAO::getTripExpenses(const QString &tripId)
{
    return m_expenses.getTripExpenses(tripId);
}

QList<AllTripDetails> VelmoraDAO::getTripExpenseSummary(const QString &tripId)
{
    return m_expenses.getTripExpenseSummary(tripId);
}

QString VelmoraDAO::getTripExpensesTotal(const QString &tripId)
{
    return m_expenses.getTripExpensesTotal(tripId);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByType(const QString &expTypeId)
{
    return m_expenses.getTripExpensesByType(expTypeId);
}

QString VelmoraDAO::getTripExpensesTotalByType(const QString &expTypeId)
{
    return m_expenses.getTripExpensesTotalByType(expTypeId);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByDate(const QString &datePart)
{
    return m_expenses.getTripExpensesByDate(datePart);
}

QString VelmoraDAO::getTripExpensesTotalByDate(const QString &datePart)
{
    return m_expenses.getTripExpensesTotalByDate(datePart);
}

QList<Expense> VelmoraDAO::getTripExpense(const QString &id)
{
    return m_expenses.getTripExpense(id);
}

bool VelmoraDAO::holdsMoreExpensesThan(int count)
{
    return m_expenses.holdsMoreExpensesThan(count);
}

// key goes through by reference, so what the store leaves in it is the caller's to hand back with
// the next call.
QList<AllTripDetails> VelmoraDAO::getTripExpensesWindow(const QString &tripId, WindowKey &key, int limit)
{
    return m_expenses.getTripExpensesWindow(tripId, key, limit);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByTypeWindow(const QString &expTypeId, WindowKey &key, int limit)
{
    return m_expenses.getTripExpensesByTypeWindow(expTypeId, key, limit);
}

QList<AllTripDetails> VelmoraDAO::getTripExpensesByDateWindow(const QString &datePart, WindowKey &key, int limit)
{
    return m_expenses.getTripExpensesByDateWindow(datePart, key, limit);
}

// The trip's id is copied into the change before the store runs, so nothing the store does to
// expense alters which trip is told.
void VelmoraDAO::createExpense(Expense &expense)
{
    const Write write(*this, {{What::Expenses, expense.trip_id}});
    m_expenses.createExpense(expense);
}

// Told with 0 and not with expense.trip_id: the trip the row belonged to before the edit is not
// looked up here.
void VelmoraDAO::updateExpense(const Expense &expense)
{
    const Write write(*this, {{What::Expenses, 0}});
    m_expenses.updateExpense(expense);
}

// An expense's id does not tell its trip, and the row is gone by the time the change is told, so
// the change names no trip.
void VelmoraDAO::deleteTripExpense(int id)
{
    const Write write(*this, {{What::Expenses, 0}});
    m_expenses.deleteTripExpense(id);
}

QList<Expense> VelmoraDAO::getUnconvertedExpenses(const QString &tripId)
{
    return m_expenses.getUnconvertedExpenses(tripId);
}

bool VelmoraDAO::saveConversion(const Expense &asked, double rate, const QString &rateDate)
{
    // Starts with no change because it is not yet known whether there will be one. When nothing is
    // saved, DataEvents is still told that the write ended, with an empty list. The change below
    // is added while this Write lives and goes out when the method returns.
    const Write write(*this, {});
    const bool saved = m_expenses.saveConversion(asked, rate, rateDate);
    // Told only when it was saved: an edit made meanwhile kept its own.
    if (saved)
        m_changes.append({What::Expenses, asked.trip_id});
    return saved;
}

QList<AllTripDetails> VelmoraDAO::getTripExpenseSummaryPerCurrency(const QString &tripId)
{
    return m_expenses.getTripExpenseSummaryPerCurrency(tripId);
}

QList<AllTripDetails> VelmoraDAO::getTripExpenseSummaryTotals(const QString &tripId)
{
    return m_expenses.getTripExpenseSummaryTotals(tripId);
}

MoneyTotals VelmoraDAO::getTripTotals(const QString &tripId)
{
    return m_expenses.getTripTotals(tripId);
}

QList<CurrencyTotal> VelmoraDAO::getTripSpending(const QString &tripId)
{
    return m_expenses.getTripSpending(tripId);
}

QList<TypeSpending> VelmoraDAO::getTripSpendingByType(const QString &tripId)
{
    return m_expenses.getTripSpendingByType(tripId);
}

MoneyTotals VelmoraDAO::getTotalsByType(const QString &expTypeId)
{
    return m_expenses.getTotalsByType(expTypeId);
}

MoneyTotals VelmoraDAO::getTotalsByDate(const QString &datePart)
{
    return m_expenses.getTotalsByDate(datePart);
}

QList<Currency> VelmoraDAO::getCurrencies()
{
    return m_currencies.getCurrencies();
}

QStringList VelmoraDAO::getCurrenciesArray()
{
    return m_currencies.getCurrenciesArray();
}

// Currencies and rates are written without a Write: DataEvents hears neither that a write is
// coming nor that one was made, so a list already on a screen is not refreshed by it.
void VelmoraDAO::createCurrency(Currency &currency)
{
    m_currencies.createCurrency(currency);
}

void VelmoraDAO::updateCurrencyRate(const QString &code, double rate)
{
    m_currencies.updateCurrencyRate(code, rate);
}

std::optional<QString> VelmoraDAO::getLastCurrencyRate(const QString &code)
{
    return m_currencies.getLastCurrencyRate(code);
}

void VelmoraDAO::updatePairRate(const CurrencyPairRate &rate)
{
    m_currencies.updatePairRate(rate);
}

std::optional<CurrencyPairRate> VelmoraDAO::getPairRate(const QString &paid, const QString &home)
{
    return m_currencies.getPairRate(paid, home);
}

QList<Plan> VelmoraDAO::getPlans()
{
    return m_plans.getPlans();
}

QList<Plan> VelmoraDAO::getTripPlans(int tripId)
{
    return m_plans.getTripPlans(tripId);
}

QList<Plan> VelmoraDAO::getTripPlansByMonth(const QString &month)
{
    return m_plans.getTripPlansByMonth(month);
}

QList<Plan> VelmoraDAO::getTripPlansByMonthDay(const QString &month, const QString &day)
{
    return m_plans.getTripPlansByMonthDay(month, day);
}

QList<Plan> VelmoraDAO::getTripPlansByMonthYear(const QString &month, const QString &year)
{
    return m_plans.getTripPlansByMonthYear(month, year);
}

QList<Plan> VelmoraDAO::getTripPlansByDate(const QString &month, const QString &day, const QString &year)
{
    return m_plans.getTripPlansByDate(month, day, year);
}

QList<Plan> VelmoraDAO::getTripPlansByDay(const QString &day)
{
    return m_plans.getTripPlansByDay(day);
}

QList<Plan> VelmoraDAO::getTripPlansByDayYear(const QString &day, const QString &year)
{
    return m_plans.getTripPlansByDayYear(day, year);
}

QList<Plan> VelmoraDAO::getTripPlansByYear(const QString &year)
{
    return m_plans.getTripPlansByYear(year);
}

QList<Plan> VelmoraDAO::getPlan(const QString &id)
{
    return m_plans.getPlan(id);
}

QList<Plan> VelmoraDAO::getPlansWindow(PlanScope scope, const QVariantList &args, WindowKey &key, int limit)
{
    return m_plans.getPlansWindow(scope, args, key, limit);
}

int VelmoraDAO::countPlans(PlanScope scope, const QVariantList &args)
{
    return m_plans.countPlans(scope, args);
}

// Names the plan's own trip, read before the store is called.
void VelmoraDAO::createPlan(Plan &plan)
{
    const Write write(*this, {{What::Plans, plan.trip_id}});
    m_plans.createPlan(plan);
}

// Told with 0 like an updated expense, as the plan's former trip is not looked up.
void VelmoraDAO::updatePlan(Plan &plan)
{
    const Write write(*this, {{What::Plans, 0}});
    m_plans.updatePlan(plan);
}

void VelmoraDAO::deletePlan(int id)
{
    const Write write(*this, {{What::Plans, 0}});
    m_plans.deletePlan(id);
}

QList<Packlist> VelmoraDAO::getPacklist(const QString &tripId)
{
    return m_packlist.getPacklist(tripId);
}

void VelmoraDAO::createPacklistItem(Packlist &item)
{
    const Write write(*this, {{What::Packlist, item.trip_id}});
    m_packlist.createPacklistItem(item);
}

// No trip comes in with the id, so the change is told with 0, unlike that of a new item.
void VelmoraDAO::markPacklistItemDone(int id, int done)
{
    const Write write(*this, {{What::Packlist, 0}});
    m_packlist.markPacklistItemDone(id, done);
}

void VelmoraDAO::deletePackList(int id)
{
    const Write write(*this, {{What::Packlist, 0}});
    m_packlist.deletePackList(id);
}

QList<Link> VelmoraDAO::getLinks()
{
    return m_links.getLinks();
}

// The links table has no trip column, so 0 is the one number its changes can carry.
void VelmoraDAO::createLink(Link &link)
{
    const Write write(*this, {{What::Links, 0}});
    m_links.createLink(link);
}

void VelmoraDAO::deleteLink(int id)
{
    const Write write(*this, {{What::Links, 0}});
    m_links.deleteLink(id);
}

QList<Contact> VelmoraDAO::getContacts(const QString &tripId)
{
    return m_contacts.getContacts(tripId);
}

void VelmoraDAO::createContact(Contact &contact)
{
    const Write write(*this, {{What::Contacts, contact.trip_id}});
    m_contacts.createContact(contact);
}

// The contact's trip is not known from its id; createContact, which has the whole record, names
// it.
void VelmoraDAO::deleteContact(int id)
{
    const Write write(*this, {{What::Contacts, 0}});
    m_contacts.deleteContact(id);
}

// Like the currencies, written without a Write, so no change is told.
void VelmoraDAO::createLanguage(Language &language)
{
    m_currencies.createLanguage(language);
}
