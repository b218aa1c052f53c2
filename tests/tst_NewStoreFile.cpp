#include "RawConnection.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// What a file holds, as text: every schema entry in the order it was made, its level, and every
// row of every table. Root pages are left out: where sqlite_master's own b-tree splits depends
// on how long its texts are at each moment, not on what the file holds.
QStringList contentsOf(const QString &file)
{
    const RawConnection raw(file);
    QStringList lines;
    QStringList tables;
    QSqlQuery schema(raw.db());
    schema.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
    while (schema.next()) {
        QStringList cells;
        for (int i = 0; i < 4; ++i)
            cells.append(schema.value(i).toString());
        lines.append(cells.join(QLatin1Char('|')));
        if (schema.value(0).toString() == QLatin1String("table"))
            tables.append(schema.value(1).toString());
    }
    lines.append(QStringLiteral("user_version|%1").arg(raw.value(QStringLiteral("PRAGMA user_version")).toInt()));
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery rows(raw.db());
        rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        const int columns = rows.record().count();
        QStringList quoted;
        for (int i = 0; i < columns; ++i)
            quoted.append(QStringLiteral("quote(%1)").arg(rows.record().fieldName(i)));
        QSqlQuery values(raw.db());
        values.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QLatin1Char(',')), table));
        while (values.next()) {
            QStringList cells{table};
            for (int i = 0; i < columns; ++i)
                cells.append(values.value(i).toString());
            lines.append(cells.join(QLatin1Char('|')));
        }
    }
    return lines;
}

// Each schema entry's statement by its name.
QMap<QString, QString> statementsOf(const QString &file)
{
    const RawConnection raw(file);
    QSqlQuery query(raw.db());
    query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master"));
    QMap<QString, QString> statements;
    while (query.next())
        statements.insert(query.value(0).toString(), query.value(1).toString());
    return statements;
}

void openStore()
{
    VelmoraDAO dao;
    dao.sqlConnection();
}

// A new file as the store makes it; the schema's statements or seeds changing must show here.
// VELMORA_WRITE_NEW_STORE_FILE=<path> writes what a new file holds to path instead.
QString expectedPath()
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/tests/data/new-store-file.txt");
}

} // namespace

class TestNewStoreFile : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void newFileHoldsTheSchemaLevelAndSeedsItAlwaysHad();
    void fileWithSomeTablesEndsWithTheNewFilesStatements();
};

void TestNewStoreFile::newFileHoldsTheSchemaLevelAndSeedsItAlwaysHad()
{
    openStore();
    const QStringList made = contentsOf(TestEnvironment::databasePath());
    if (const QByteArray out = qgetenv("VELMORA_WRITE_NEW_STORE_FILE"); !out.isEmpty()) {
        QFile file(QString::fromLocal8Bit(out));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((made.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QSKIP("Wrote what a new file holds");
    }
    QFile file(expectedPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::min(made.size(), expected.size()); ++i)
        QCOMPARE(made.at(i), expected.at(i));
    QCOMPARE(made.size(), expected.size());
}

// A file that holds some of the tables takes the step-by-step way (each step looks at what the
// file has); a new one must end with the very statements it leaves.
void TestNewStoreFile::fileWithSomeTablesEndsWithTheNewFilesStatements()
{
    openStore();
    const QMap<QString, QString> fresh = statementsOf(TestEnvironment::databasePath());
    TestEnvironment::freshDatabase();
    {
        const RawConnection raw(TestEnvironment::databasePath());
        QVERIFY(raw.exec(VelmoraDAO::firstSchema().filter(QStringLiteral("TABLE IF NOT EXISTS links ")).constFirst()));
    }
    openStore();
    QCOMPARE(statementsOf(TestEnvironment::databasePath()), fresh);
}

VELMORA_TEST_MAIN(TestNewStoreFile)
#include "tst_NewStoreFile.moc"
