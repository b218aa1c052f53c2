/*
 * Exports data to CSV, reads the result back and compares it with what was stored. The work is
 * checked at three depths: single values through CsvTable, whole tables built by DataExport and
 * ReportExport, and files written when a menu action is triggered on a screen. CsvReader turns the
 * bytes into rows, and byName() lets most checks address a field by its column. Screen tests have
 * to install the save dialog's answer before they trigger the export, since that stub supplies the
 * path; answerSaveDialog() also makes it record the suggested name. The database, output folder
 * and recorded name start afresh for each test.
 */
#include "CsvReader.h"
#include "ExpensesScreenDriver.h"
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "backup/ZipArchive.h"
#include "export/CsvTable.h"
#include "export/DataExport.h"
#include "export/ReportExport.h"
#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "platform/SaveDialog.h"
#include "trips/Cents.h"
#include "views/components/Popup.h"
#include "views/utilities/DataActions.h"
#include "views/utilities/UtilitiesView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// CSV leaves the app as a spreadsheet reads it: every text read back by an RFC 4180 reader
// to the value stored, numbers in C format at full precision, dates in ISO form.
class tst_CsvExport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again for every data row, so no row sees
    // trips or files left by the one before it.
    void init();
    void cleanup();

    void numbersAreWrittenPlain_data();
    void numbersAreWrittenPlain();
    void hostileTextReadsBackTheSame_data();
    void hostileTextReadsBackTheSame();
    void tripExpensesFromTheExpenseList();
    void formulaLookingTextStaysText_data();
    void formulaLookingTextStaysText();
    void summarySumsAreWholeCents();
    void summarySumsRoundAsTheAppRounds_data();
    void summarySumsRoundAsTheAppRounds();
    void tripsFileHasEndDateAndBudget();
    void cancelledSaveWritesNothing();
    void everythingFromUtilitiesIsOneArchive();
    void reportOnScreenFromReports();
    void balancesReportFromReports();

private:
    // The save dialog answers with a file in m_out and remembers what it was offered.
    QString answerSaveDialog(const QString &fileName);
    static QList<QStringList> readCsv(const QString &path);
    // The row's fields by column name.
    static QHash<QString, QString> byName(const QList<QStringList> &csv, int row);

    // Replacing the pointer in init() deletes the earlier folder with its files, so a path from
    // answerSaveDialog() is good only within the test that asked for it.
    std::unique_ptr<QTemporaryDir> m_out;
    // Stays empty until the stub is called; a match with the expected name therefore also proves
    // that the export reached the dialog.
    QString m_suggested;
};

void tst_CsvExport::init()
{
    TestEnvironment::freshDatabase();
    m_out = std::make_unique<QTemporaryDir>();
    m_suggested.clear();
}

void tst_CsvExport::cleanup()
{
    // The installed chooser outlives the test function that set it and may hold an old path and a
    // pointer to this object, so an empty function takes its place.
    Platform::setSaveFileChooser({});
}

QString tst_CsvExport::answerSaveDialog(const QString &fileName)
{
    const QString path = m_out->filePath(fileName);
    // The path is captured by value because the chooser is called after this function has
    // returned; m_suggested is reached through the captured object.
    Platform::setSaveFileChooser([this, path](QWidget *, const QString &, const QString &suggested,
                                              const QString &, const QStringList &) {
        m_suggested = suggested;
        return path;
    });
    return path;
}

QList<QStringList> tst_CsvExport::readCsv(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened becomes an empty list. The QTest check macros return without a
    // value and cannot be used in this function, so the caller's comparison of size or header
    // reports the failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A spreadsheet knows UTF-8 by the byte-order mark.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        qWarning("no byte-order mark");
    // The bytes go to the parser with the mark still in front. The exact header comparisons made
    // on the result hold only if the parser takes it off.
    return CsvReader::parse(bytes);
}

// Data rows count from 0, so row 0 is the second line of the file, just below the header. A
// missing row or an unknown column gives an empty string rather than an error, which means an
// expected empty value needs another check that the row is there. Of two columns with the same
// name the later one would win.
QHash<QString, QString> tst_CsvExport::byName(const QList<QStringList> &csv, int row)
{
    QHash<QString, QString> fields;
    // value() returns a copy, or an empty list past the end; binding it to a const reference keeps
    // that copy alive until the function returns.
    const QStringList &header = csv.value(0);
    const QStringList &values = csv.value(row + 1);
    for (int i = 0; i < header.size(); ++i)
        fields.insert(header.at(i), values.value(i));
    return fields;
}

// Round amounts of currencies with large units and tiny rates, as a spreadsheet or an importer
// expects them: never "3e+05".
void tst_CsvExport::numbersAreWrittenPlain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("round large amount") << 300000.0 << QStringLiteral("300000");
    QTest::newRow("million") << 1e6 << QStringLiteral("1000000");
    // The general number format turns to an exponent for small values as well, giving 5e-05 here,
    // so the plain form is needed in both directions.
    QTest::newRow("tiny rate") << 0.00005 << QStringLiteral("0.00005");
    // Nine significant digits: the six that QString::number keeps by default would give
    // 1.23457e+06.
    QTest::newRow("cents") << 1234567.89 << QStringLiteral("1234567.89");
    QTest::newRow("negative") << -12.5 << QStringLiteral("-12.5");
    // NaN stands for a value that is not there and becomes an empty field, not the word "nan".
    QTest::newRow("none") << qQNaN() << QString();
}

void tst_CsvExport::numbersAreWrittenPlain()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    QCOMPARE(CsvTable::number(value), written);
}

void tst_CsvExport::hostileTextReadsBackTheSame_data()
{
    QTest::addColumn<QString>("text");
    // The text holds single and doubled quotes. RFC 4180 doubles each of them, so ""twice""
    // travels as """"twice"""", and a reader or writer that folds one pair too many or too few
    // changes the text.
    QTest::newRow("quotes") << QStringLiteral("He said \"no\", \"\"twice\"\"");
    QTest::newRow("commas") << QStringLiteral("taxi, tip, toll");
    QTest::newRow("line feed") << QStringLiteral("first line\nsecond line");
    // Both kinds of line end have to survive inside one field; turning them into plain line feeds
    // on either side would fail here.
    QTest::newRow("CRLF and CR") << QStringLiteral("a\r\nb\rc");
    // These characters lie partly outside the 16-bit range and are surrogate pairs in a QString,
    // so they survive only if the pairs are encoded as whole characters.
    QTest::newRow("emoji") << QStringLiteral("Café ☕ 🎉👨‍👩‍👧");
    // The invisible right-to-left mark U+200F is part of the value and must not be dropped.
    QTest::newRow("right to left") << QStringLiteral("مرحبا بالعالم \u200F(שלום)");
    // Spaces at the edges belong to the field; a trim on either side would lose them.
    QTest::newRow("edge spaces") << QStringLiteral("  padded  ");
    QTest::newRow("empty") << QString();
}

void tst_CsvExport::hostileTextReadsBackTheSame()
{
    QFETCH(QString, text);
    VelmoraDAO dao;
    Trips trip;
    // The fixed start puts quotes and a comma into the title of every row, the empty one included.
    // In RFC 4180 form the title for "commas" is written as """Lisbon"", taxi, tip, toll".
    trip.title = QStringLiteral("\"Lisbon\", ") + text;
    trip.description = text;
    trip.tripDate = QStringLiteral("March 5, 2001");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("EUR");
    const int tripId = StoreFixture::addTrip(dao, trip);
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 12.5, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.4, text);
    // A plain expense behind the hostile one shows where the hostile field ended: a line break
    // taken for the end of the record would add rows, and a stray quote would swallow this one.
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 6, 2001"), 3, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.4, QStringLiteral("after"));

    const QList<QStringList> csv = CsvReader::parse(DataExport(dao.sqlConnection()).tripExpenses(tripId).encode());
    // The header and two expenses, however many line breaks the text contains.
    QCOMPARE(csv.size(), 3);
    for (const QStringList &row : csv)
        QCOMPARE(row.size(), DataExport::expenseHeader().size());
    QCOMPARE(byName(csv, 0).value(QStringLiteral("description")), text);
    QCOMPARE(byName(csv, 0).value(QStringLiteral("trip")), trip.title);
    QCOMPARE(byName(csv, 1).value(QStringLiteral("description")), QStringLiteral("after"));

    const QList<CsvTable> everything = DataExport(dao.sqlConnection()).everything();
    // The trips table is taken by its position in the list, index 1, so changing the order in
    // which everything() returns its tables breaks this line.
    const QList<QStringList> trips = CsvReader::parse(everything.at(1).encode());
    QCOMPARE(trips.size(), 2);
    QCOMPARE(byName(trips, 0).value(QStringLiteral("description")), text);
}

void tst_CsvExport::tripExpensesFromTheExpenseList()
{
    {
        // The inner scope destroys this DAO before the screen driver is made, so the test holds
        // none of its own while the screen works.
        VelmoraDAO dao;
        const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 12.5, QStringLiteral("EUR"),
                                 QStringLiteral("CAD"), 1.23456789012345, QStringLiteral("Airport"));
        // An expense without a date, with a large amount and a small rate: the date column must
        // stay empty and neither number may turn to an exponent.
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral(""), 1234567.89, QStringLiteral("JPY"),
                                 QStringLiteral("CAD"), 0.0091234567, QStringLiteral("Hotel"));
        // With a second trip in the list, the rows and the suggested name must come from the trip
        // that was tapped.
        ExpensesData::addTrip(dao, QStringLiteral("Rome"));
    }
    const QString path = answerSaveDialog(QStringLiteral("paris.csv"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    QVERIFY(screen.view()->findChild<QAction *>(QStringLiteral("mnuExportCsv"))->isVisible());
    screen.menu(QStringLiteral("mnuExportCsv"));
    // The name offered is built from the trip's title, yet the file goes where the chooser
    // answered, paris.csv.
    QCOMPARE(m_suggested, QStringLiteral("Paris_-_Expenses.csv"));
    QCOMPARE(screen.message(), QStringLiteral("Saved to ") + path);

    const QList<QStringList> csv = readCsv(path);
    QCOMPARE(csv.value(0), DataExport::expenseHeader());
    QCOMPARE(csv.size(), 3);
    const QHash<QString, QString> taxi = byName(csv, 0);
    QCOMPARE(taxi.value(QStringLiteral("trip")), QStringLiteral("Paris"));
    QCOMPARE(taxi.value(QStringLiteral("date_text")), QStringLiteral("March 5, 2001"));
    QCOMPARE(taxi.value(QStringLiteral("date")), QStringLiteral("2001-03-05"));
    QCOMPARE(taxi.value(QStringLiteral("expense_type")), QStringLiteral("Taxi"));
    QCOMPARE(taxi.value(QStringLiteral("paid_currency")), QStringLiteral("EUR"));
    QCOMPARE(taxi.value(QStringLiteral("amount")), QStringLiteral("12.5"));
    QCOMPARE(taxi.value(QStringLiteral("home_currency")), QStringLiteral("CAD"));
    // 12.5 × 1.23456789012345 is 15.43209..., written to the hundredth as 15.43, while the rate
    // beside it keeps its digits.
    QCOMPARE(taxi.value(QStringLiteral("home_amount")), QStringLiteral("15.43"));
    // The rate as stored, not as the list rounds it.
    QCOMPARE(taxi.value(QStringLiteral("exchange_rate")).toDouble(), 1.23456789012345);
    const QHash<QString, QString> hotel = byName(csv, 1);
    QCOMPARE(hotel.value(QStringLiteral("amount")), QStringLiteral("1234567.89"));
    QCOMPARE(hotel.value(QStringLiteral("exchange_rate")), QStringLiteral("0.0091234567"));
    QCOMPARE(hotel.value(QStringLiteral("date")), QString());
}

// A spreadsheet runs no text cell as a formula; numbers, negative ones too, stay numbers.
void tst_CsvExport::formulaLookingTextStaysText_data()
{
    QTest::addColumn<QString>("text");
    // The field as the parser returns it. The leading apostrophe is part of the data in the file,
    // so guarded text intentionally differs from the stored text by that one character.
    QTest::addColumn<QString>("read");
    QTest::newRow("equals") << "=1+1" << "'=1+1";
    QTest::newRow("equals with a hash") << "=1+1 #1184" << "'=1+1 #1184";
    QTest::newRow("link") << "=HYPERLINK(\"http://x\",\"y\")" << "'=HYPERLINK(\"http://x\",\"y\")";
    QTest::newRow("plus") << "+47 123" << "'+47 123";
    QTest::newRow("minus") << "-1+2" << "'-1+2";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    // The apostrophe goes in front of the tab, not between it and the equals sign; the carriage
    // return in the next row is treated alike.
    QTest::newRow("tab") << "\t=1" << "'\t=1";
    QTest::newRow("carriage return") << "\r=1" << "'\r=1";
    // The whole text reads as a number, so it gets no apostrophe; "-1+2" begins with the same sign
    // but is no number and gets one.
    QTest::newRow("negative number") << "-12.5" << "-12.5";
    // An equals sign matters only at the start of the text.
    QTest::newRow("inside") << "a=1" << "a=1";
}

void tst_CsvExport::formulaLookingTextStaysText()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    VelmoraDAO dao;
    const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
    // The amount is negative so that the guard for text can be seen to leave number columns alone:
    // -12.5 × 1.5 gives -18.75, both written without an apostrophe.
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), -12.5, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, text);
    const QList<QStringList> csv = CsvReader::parse(DataExport(dao.sqlConnection()).tripExpenses(tripId).encode());
    QCOMPARE(byName(csv, 0).value(QStringLiteral("description")), read);
    QCOMPARE(byName(csv, 0).value(QStringLiteral("amount")), QStringLiteral("-12.5"));
    QCOMPARE(byName(csv, 0).value(QStringLiteral("home_amount")), QStringLiteral("-18.75"));
}

// The summary's sums are of amounts rounded to the hundredth; added as doubles they carry
// noise ("7030306.209999994"), which the file leaves out.
void tst_CsvExport::summarySumsAreWholeCents()
{
    AllTripDetails row;
    row.expDesc = QStringLiteral("Hotel");
    row.homeCurrency = QStringLiteral("CAD");
    row.paidCurrency = QStringLiteral("IDR");
    row.homeAmount = 0;
    row.amount = 0;
    // Adding one by one as doubles produces the noise; the exact sum is 7030306.21.
    for (double cents : {7000000.1, 30000.01, 306.1})
        row.homeAmount += cents;
    // As doubles these add up to 0.30000000000000004, which the file must show as 0.3.
    row.amount = 0.1 + 0.2;
    // Proves that the noise is present in the input. number() writes the value at full precision,
    // so the clean figure further down can come only from rounding in the summary.
    QCOMPARE(CsvTable::number(row.homeAmount), QStringLiteral("7030306.209999999"));
    const QList<QStringList> csv = CsvReader::parse(ReportExport::summary({row}).encode());
    QCOMPARE(byName(csv, 0).value(QStringLiteral("home_amount")), QStringLiteral("7030306.21"));
    QCOMPARE(byName(csv, 0).value(QStringLiteral("amount")), QStringLiteral("0.3"));
}

void tst_CsvExport::summarySumsRoundAsTheAppRounds_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<QString>("written");
    // The doubles nearest these ties lie below them: × 100 they round down in binary.
    QTest::newRow("1.005") << 1.005 << QStringLiteral("1.01");
    // The same tie reached by adding, as a real sum would reach it, and not by writing the
    // literal.
    QTest::newRow("0.125 + 0.88") << 0.125 + 0.88 << QStringLiteral("1.01");
    // Ties go away from zero on both sides: -1.005 becomes -1.01, not -1.
    QTest::newRow("negative") << -1.005 << QStringLiteral("-1.01");
    QTest::newRow("2.675") << 2.675 << QStringLiteral("2.68");
    // Just under the tie, 100.49 cents round down to 100. This keeps the correction for ties from
    // lifting values that are not ties, and shows that trailing zeros are left off.
    QTest::newRow("no tie") << 1.0049 << QStringLiteral("1");
}

// A sum is written in the cents the trip's header and lists count for it.
void tst_CsvExport::summarySumsRoundAsTheAppRounds()
{
    QFETCH(double, sum);
    QFETCH(QString, written);
    // The literal pins the result and the next comparison binds it to Cents, so changing the
    // rounding in only one of the two places fails here.
    QCOMPARE(CsvTable::cents(sum), written);
    QCOMPARE(CsvTable::cents(sum), CsvTable::number(Cents::of(sum).amount()));
}

void tst_CsvExport::tripsFileHasEndDateAndBudget()
{
    VelmoraDAO dao;
    Trips trip;
    trip.title = QStringLiteral("Oslo");
    trip.tripDate = QStringLiteral("March 5, 2001");
    trip.homeCurrency = QStringLiteral("EUR");
    trip.tripCurrency = QStringLiteral("NOK");
    TripBudget budget;
    budget.endDate = QStringLiteral("March 9, 2001");
    budget.amount = 100.25;
    budget.perDay = true;
    dao.createTripWithBudget(trip, budget);
    // A trip made without a budget or end date: both must come out empty, since a 0 would read as
    // a budget of nothing.
    ExpensesData::addTrip(dao, QStringLiteral("Rome"));
    const QList<QStringList> trips = CsvReader::parse(DataExport(dao.sqlConnection()).everything().at(1).encode());
    const QHash<QString, QString> oslo = byName(trips, 0);
    QCOMPARE(oslo.value(QStringLiteral("end_date_text")), QStringLiteral("March 9, 2001"));
    QCOMPARE(oslo.value(QStringLiteral("end_date")), QStringLiteral("2001-03-09"));
    QCOMPARE(oslo.value(QStringLiteral("budget")), QStringLiteral("100.25"));
    // The flag is written as a number, 1 for a budget counted per day.
    QCOMPARE(oslo.value(QStringLiteral("budget_per_day")), QStringLiteral("1"));
    // The columns before them stay where they were.
    QCOMPARE(trips.value(0).mid(0, 8), (QStringList{"id", "title", "description", "date_text", "date",
                                                     "home_currency", "trip_currency", "photo"}));
    const QHash<QString, QString> rome = byName(trips, 1);
    QCOMPARE(rome.value(QStringLiteral("end_date")), QString());
    QCOMPARE(rome.value(QStringLiteral("budget")), QString());
}

void tst_CsvExport::cancelledSaveWritesNothing()
{
    {
        VelmoraDAO dao;
        ExpensesData::addTrip(dao, QStringLiteral("Paris"));
    }
    // An empty path is how the chooser reports a cancel. answerSaveDialog() cannot be used here
    // because its stub gives a path every time.
    Platform::setSaveFileChooser([](QWidget *, const QString &, const QString &, const QString &,
                                    const QStringList &) { return QString(); });
    ExpensesScreenDriver screen;
    // A message left open from the start would be mistaken for one from the export, so it is
    // closed before the action is triggered.
    screen.closeMessage();
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    screen.menu(QStringLiteral("mnuExportCsv"));
    QVERIFY(screen.message().isNull());
    QVERIFY(QDir(m_out->path()).isEmpty());
}

void tst_CsvExport::everythingFromUtilitiesIsOneArchive()
{
    {
        VelmoraDAO dao;
        const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
        ExpensesData::addExpense(dao, tripId, 3, 10, 1.5, QStringLiteral("Ferry"));
        StoreFixture::addPlan(dao, tripId, {QStringLiteral("March"), QStringLiteral("5"), QStringLiteral("2001"),
                                            QStringLiteral("9"), QStringLiteral("30")},
                              QStringLiteral("Museum"), QStringLiteral("Bygdøy"), QStringLiteral("Bring, \"cash\""));
        Packlist item;
        item.trip_id = tripId;
        item.item = QStringLiteral("Wool socks");
        dao.createPacklistItem(item);
        Link link;
        link.name = QStringLiteral("Ferries");
        link.url = QStringLiteral("http://127.0.0.1/ferries?a=1,b=2");
        dao.createLink(link);
        Contact contact;
        contact.trip_id = tripId;
        contact.name = QStringLiteral("Hotel");
        contact.phone = QStringLiteral("+47 123");
        dao.createContact(contact);
        // Ana paid the ferry, 6.00 of it hers; the traveller paid her back.
        CompanionStore companions(dao.sqlConnection());
        const int ana = companions.addMember(tripId, QStringLiteral("Ana"));
        QSqlQuery ferry(dao.sqlConnection());
        // next() runs only if the query worked, and it has to move to the first row before
        // value(0) can be read below.
        QVERIFY(ferry.exec(QStringLiteral("SELECT id FROM expenses WHERE description = 'Ferry'")) && ferry.next());
        // In Exact mode the shares are amounts in minor units: 400 + 600 make up the 10.00 of the
        // expense.
        companions.saveSplit(ferry.value(0).toInt(), {ana, ExpenseSplit::Mode::Exact, {{CompanionStore::ME, 400}, {ana, 600}}});
        companions.addSettlement({0, tripId, CompanionStore::ME, ana, QStringLiteral("EUR"), 400, QStringLiteral("2001-03-06")});
    }
    const QString path = answerSaveDialog(QStringLiteral("all.zip"));
    ScreenDriver screen(new UtilitiesView);
    auto *view = static_cast<UtilitiesView *>(screen.screen());
    view->dataActions()->mnuExportAll->trigger();
    QVERIFY(m_suggested.endsWith(QLatin1String(".zip")));

    QHash<QString, QList<QStringList>> tables;
    // Entries are filed by name, so their order in the archive does not matter to the checks.
    for (const ZipArchive::Entry &entry : ZipArchive::read(path, 1 << 20))
        tables.insert(entry.name, CsvReader::parse(entry.data));
    // Compared as whole sets, so a table added to the export fails here just as a missing one does
    // until it is listed.
    QCOMPARE(QSet<QString>(tables.keyBegin(), tables.keyEnd()),
             (QSet<QString>{"expenses.csv", "trips.csv", "plans.csv", "packing_list.csv", "links.csv", "contacts.csv",
                            "trip_members.csv", "expense_splits.csv", "expense_shares.csv", "settlements.csv"}));
    QCOMPARE(byName(tables.value("expenses.csv"), 0).value("description"), QStringLiteral("Ferry"));
    QCOMPARE(byName(tables.value("trips.csv"), 0).value("date"), QStringLiteral("2001-03-05"));
    QCOMPARE(byName(tables.value("plans.csv"), 0).value("info"), QStringLiteral("Bring, \"cash\""));
    QCOMPARE(byName(tables.value("plans.csv"), 0).value("where"), QStringLiteral("Bygdøy"));
    QCOMPARE(byName(tables.value("packing_list.csv"), 0).value("item"), QStringLiteral("Wool socks"));
    QCOMPARE(byName(tables.value("links.csv"), 0).value("url"), QStringLiteral("http://127.0.0.1/ferries?a=1,b=2"));
    QCOMPARE(byName(tables.value("contacts.csv"), 0).value("trip"), QStringLiteral("Oslo"));
    const QHash<QString, QString> member = byName(tables.value("trip_members.csv"), 0);
    QCOMPARE(member.value("name"), QStringLiteral("Ana"));
    QCOMPARE(member.value("trip"), QStringLiteral("Oslo"));
    const QHash<QString, QString> split = byName(tables.value("expense_splits.csv"), 0);
    QCOMPARE(split.value("payer"), QStringLiteral("Ana"));
    QCOMPARE(split.value("mode"), QStringLiteral("exact"));
    // The header and one row for each person in the split, the traveller first and Ana second.
    QCOMPARE(tables.value("expense_shares.csv").size(), 3);
    QCOMPARE(byName(tables.value("expense_shares.csv"), 1).value("value"), QStringLiteral("600"));
    QCOMPARE(byName(tables.value("expense_shares.csv"), 1).value("member"), QStringLiteral("Ana"));
    const QHash<QString, QString> settled = byName(tables.value("settlements.csv"), 0);
    // The traveller has the id 0, the value of CompanionStore::ME, while Ana is found by her name
    // in the "to" column.
    QCOMPARE(settled.value("from_id"), QStringLiteral("0"));
    QCOMPARE(settled.value("to"), QStringLiteral("Ana"));
    // Settlements are written in whole minor units, so 4.00 is 400 here, unlike the decimal
    // amounts of the expenses table.
    QCOMPARE(settled.value("amount_minor_units"), QStringLiteral("400"));
    QCOMPARE(settled.value("date"), QStringLiteral("2001-03-06"));
}

void tst_CsvExport::reportOnScreenFromReports()
{
    ReportsFixture::seed();
    const QString path = answerSaveDialog(QStringLiteral("report.csv"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    d.find<QAction>(QStringLiteral("mnuReportCsv"))->trigger();
    QCOMPARE(m_suggested, QStringLiteral("Trip_Expenses_Report.csv"));
    const QList<QStringList> csv = readCsv(path);
    // The header and a single expense: the report covers just the trip chosen in generate().
    QCOMPARE(csv.size(), 2);
    const QHash<QString, QString> taxi = byName(csv, 0);
    QCOMPARE(taxi.value("description"), QStringLiteral("Airport"));
    QCOMPARE(taxi.value("date"), QStringLiteral("2012-03-05"));
    QCOMPARE(taxi.value("amount"), QStringLiteral("10"));
    // 10 × 1.23456 is 12.3456, rounded to the hundredth as 12.35.
    QCOMPARE(taxi.value("home_amount"), QStringLiteral("12.35"));
    // The screen shows 1.2346; the file keeps the stored rate.
    QCOMPARE(taxi.value("exchange_rate"), QStringLiteral("1.23456"));
}

// Balances are signed (more than 0: is owed), in the currency's own minor units.
void tst_CsvExport::balancesReportFromReports()
{
    ReportsFixture::seed();
    // Adds the sharing to the seeded Paris trip, so it has to follow seed().
    ReportsFixture::shareParis();
    const QString path = answerSaveDialog(QStringLiteral("balances.csv"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTripBalances", {{"btnTrip", "Paris"}}));
    d.find<QAction>(QStringLiteral("mnuReportCsv"))->trigger();
    QCOMPARE(m_suggested, QStringLiteral("Trip_Balances_Report.csv"));
    const QList<QStringList> csv = readCsv(path);
    QCOMPARE(csv.value(0), (QStringList{"section", "member", "to", "currency", "amount"}));
    // One header and eight rows. The sections follow each other in a single table, so the rows
    // below are found by position and a new row in an early section moves the later ones.
    QCOMPARE(csv.size(), 9);
    // A balance row leaves "to" empty. The minus sign says that the traveller owes 3.34.
    QCOMPARE(csv.value(1), (QStringList{"Paid in EUR", "Me", "", "EUR", "-3.34"}));
    QCOMPARE(csv.value(5), (QStringList{"In CAD at booked rates", "Ana", "", "CAD", "8.24"}));
    // A transfer names both sides, payer under "member" and receiver under "to", so its amount
    // carries no sign.
    QCOMPARE(csv.value(8), (QStringList{"Suggested transfers", "Bo", "Ana", "EUR", "3.33"}));
}

VELMORA_TEST_MAIN(tst_CsvExport)
#include "tst_CsvExport.moc"
