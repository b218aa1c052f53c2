/*
 * Drives three exports from the app's screens and reads the written .xlsx files back to check cell
 * types, values, number formats, sheet names and frozen rows. A test seeds the store, calls
 * answerSaveDialog so that the export gets its path from the test, triggers the menu action and
 * opens the result with Workbook. Workbook unzips the file once and resolves the string and style
 * indexes its cells hold, so tests compare plain text and format codes. The save chooser is shared
 * by the whole program, so it has to be set before the action runs, and cleanup takes it out
 * again.
 */
#include "ExpensesScreenDriver.h"
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "backup/ZipArchive.h"
#include "model/VelmoraDAO.h"
#include "platform/SaveDialog.h"
#include "views/utilities/DataActions.h"
#include "views/utilities/UtilitiesView.h"

#include <QAction>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One cell as the file holds it: its type ("s" a shared string, "" a number), its value and
// the number format its style names.
struct Cell {
    QString type;
    QString value;
    // Empty when Workbook knows no code for the style's format id, as with a built-in format other
    // than 14.
    QString format;
};

// The parts of an .xlsx file (a zip of XML) a spreadsheet reads: sheets, shared strings, styles.
class Workbook {
public:
    explicit Workbook(const QString &path)
    {
        for (const ZipArchive::Entry &entry : ZipArchive::read(path, 1 << 24))
            m_parts.insert(entry.name, entry.data);
        // Both readers look in m_parts, so the parts must be in place first. sheet() then relies
        // on both lists being complete.
        readStrings();
        readStyles();
    }

    QStringList partNames() const { return m_parts.keys(); }

    // Cells of sheet n (from 1) by reference ("A1"); shared strings given as their text.
    QHash<QString, Cell> sheet(int n) const
    {
        QHash<QString, Cell> cells;
        // A sheet number without a part yields empty XML, so the result is an empty hash and not
        // an error.
        QXmlStreamReader xml(m_parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)));
        QString ref;
        // readNextStartElement() also returns false at an end tag, so the atEnd() test keeps the
        // walk going past closed cells and rows until the document ends or fails to parse.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("c")) {
                // Kept across rounds, because the value element comes after the cell element that
                // names its position.
                ref = xml.attributes().value(QLatin1String("r")).toString();
                Cell &cell = cells[ref];
                cell.type = xml.attributes().value(QLatin1String("t")).toString();
                // A cell without a style attribute converts to 0 and so gets the first style.
                cell.format = m_styles.value(xml.attributes().value(QLatin1String("s")).toInt());
            } else if (xml.name() == QLatin1String("v")) {
                Cell &cell = cells[ref];
                cell.value = xml.readElementText();
                // For a shared string the value is an index into the string table: type "s" with
                // value 3 becomes the fourth entry of m_strings. A number keeps the text the file
                // holds, so tests can compare its exact digits.
                if (cell.type == QLatin1String("s"))
                    cell.value = m_strings.value(cell.value.toInt());
            }
        }
        return cells;
    }

    // The sheet's frozen pane ("A2": the first row frozen), empty when none.
    QString frozenAt(int n) const
    {
        QXmlStreamReader xml(m_parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)));
        // Stops at the first frozen pane. A pane that is split but not frozen is passed over.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("pane")
                && xml.attributes().value(QLatin1String("state")) == QLatin1String("frozen"))
                return xml.attributes().value(QLatin1String("topLeftCell")).toString();
        }
        return QString();
    }

    // Names in workbook order. The tests take the second name to belong to sheet2.xml, and so on.
    QStringList sheetNames() const
    {
        QStringList names;
        QXmlStreamReader xml(m_parts.value(QStringLiteral("xl/workbook.xml")));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
                names.append(xml.attributes().value(QLatin1String("name")).toString());
        }
        return names;
    }

private:
    // Appends one entry per text element, so positions match the indexes in cells as long as a
    // shared string has a single text element; one split into several runs would shift those after
    // it.
    void readStrings()
    {
        QXmlStreamReader xml(m_parts.value(QStringLiteral("xl/sharedStrings.xml")));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
                m_strings.append(xml.readElementText());
        }
    }

    // Each cell style's number format code; built-in 14 is the short date.
    void readStyles()
    {
        // Built-in formats are not spelled out in the file, so 14 gets a readable name here that
        // the tests can compare with.
        QHash<int, QString> codes{{14, QStringLiteral("short date")}};
        QXmlStreamReader xml(m_parts.value(QStringLiteral("xl/styles.xml")));
        // Cells index the xf records inside cellXfs, while cellStyleXfs holds xf records too. The
        // flag, set at the start tag and cleared at the end tag, keeps the latter from shifting
        // the indexes. Format codes must come earlier in the file, since an xf is resolved as it
        // is met: if the third xf has numFmtId 14, m_styles[2] becomes "short date".
        bool inCellStyles = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numFmt"))
                codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                             xml.attributes().value(QLatin1String("formatCode")).toString());
            else if (xml.name() == QLatin1String("cellXfs"))
                inCellStyles = token == QXmlStreamReader::StartElement;
            else if (inCellStyles && token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("xf"))
                m_styles.append(codes.value(xml.attributes().value(QLatin1String("numFmtId")).toInt()));
        }
    }

    // Unzipped content by its path inside the archive.
    QHash<QString, QByteArray> m_parts;
    QStringList m_strings;
    // Format code by cell style index, the number in a cell's "s" attribute.
    QStringList m_styles;
};

} // namespace

// "Export for spreadsheets": an .xlsx file a spreadsheet reads the same in every language.
class tst_SpreadsheetExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tripExpensesAreTypedCells();
    void everythingIsOneSheetPerTable();
    void reportOnScreen();

private:
    QString answerSaveDialog(const QString &fileName);

    // Replaced before each test, which also deletes the previous test's folder and exports.
    std::unique_ptr<QTemporaryDir> m_out;
    // Suggested file name, a space, then the file patterns, as last passed to the chooser.
    QString m_suggested;
};

void tst_SpreadsheetExport::init()
{
    TestEnvironment::freshDatabase();
    m_out = std::make_unique<QTemporaryDir>();
}

void tst_SpreadsheetExport::cleanup()
{
    // The chooser holds a pointer to this object, so it must not stay installed after the test.
    Platform::setSaveFileChooser({});
}

// Makes the next save go to fileName in the test's folder and returns that full path. Call it
// before triggering an export; m_suggested is filled once the export asks for a path.
QString tst_SpreadsheetExport::answerSaveDialog(const QString &fileName)
{
    const QString path = m_out->filePath(fileName);
    Platform::setSaveFileChooser([this, path](QWidget *, const QString &, const QString &suggested,
                                              const QString &, const QStringList &patterns) {
        m_suggested = suggested + QLatin1Char(' ') + patterns.join(QLatin1Char(' '));
        return path;
    });
    return path;
}

void tst_SpreadsheetExport::tripExpensesAreTypedCells()
{
    {
        // The block closes this DAO before the screen opens, so the screen reads what has been
        // stored.
        VelmoraDAO dao;
        const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
        // Two currencies with different minor units, a long rate and a description that looks like
        // a formula, so that one export covers the number and text cases below.
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 12.5, QStringLiteral("EUR"),
                                 QStringLiteral("CAD"), 0.233, QStringLiteral("=1+1"));
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 6, 2001"), 12800, QStringLiteral("JPY"),
                                 QStringLiteral("CAD"), 0.0091234567, QStringLiteral("Hotel"));
    }
    const QString path = answerSaveDialog(QStringLiteral("paris.xlsx"));
    ExpensesScreenDriver screen;
    // The export action belongs to an open trip, so the trip is tapped before the action is looked
    // for.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.view()->findChild<QAction *>(QStringLiteral("mnuExportXlsx"))->isVisible());
    screen.menu(QStringLiteral("mnuExportXlsx"));
    QCOMPARE(m_suggested, QStringLiteral("Paris_-_Expenses.xlsx *.xlsx"));
    QCOMPARE(screen.message(), QStringLiteral("Saved to ") + path);

    const Workbook book(path);
    QCOMPARE(book.frozenAt(1), QStringLiteral("A2"));
    const QHash<QString, Cell> cells = book.sheet(1);
    // Header: text. Columns: id, trip_id, trip, date_text, date, type, description, paid
    // currency, amount, home currency, home amount, rate, receipt.
    QCOMPARE(cells.value("A1").type, QStringLiteral("s"));
    QCOMPARE(cells.value("I1").value, QStringLiteral("amount"));
    QCOMPARE(cells.value("A2").type, QString());
    // The date is a date (days since 1900), shown in the reader's short form.
    QCOMPARE(cells.value("E2").value, QStringLiteral("36955"));
    // The name readStyles gives to format 14: the style points to the built-in date format and
    // carries no pattern of its own.
    QCOMPARE(cells.value("E2").format, QStringLiteral("short date"));
    QCOMPARE(cells.value("D2").type, QStringLiteral("s"));
    // Formula-looking text is text, never run.
    QCOMPARE(cells.value("G2").type, QStringLiteral("s"));
    QCOMPARE(cells.value("G2").value, QStringLiteral("=1+1"));
    // Amounts are numbers in their currency's minor units.
    QCOMPARE(cells.value("I2").type, QString());
    // The digits are compared as well as the type, because a cell missing from the hash would also
    // have an empty type.
    QCOMPARE(cells.value("I2").value, QStringLiteral("12.5"));
    QCOMPARE(cells.value("I2").format, QStringLiteral("#,##0.00"));
    // Yen have no minor unit, hence no decimals in the format, while the euro amount above has
    // two.
    QCOMPARE(cells.value("I3").value, QStringLiteral("12800"));
    QCOMPARE(cells.value("I3").format, QStringLiteral("#,##0"));
    QCOMPARE(cells.value("K2").format, QStringLiteral("#,##0.00"));
    QCOMPARE(cells.value("L2").value, QStringLiteral("0.233"));
    QCOMPARE(cells.value("L2").type, QString());
    // Compared as a number, since a small rate may be written in more than one textual form.
    QCOMPARE(cells.value("L3").value.toDouble(), 0.0091234567);
}

void tst_SpreadsheetExport::everythingIsOneSheetPerTable()
{
    {
        VelmoraDAO dao;
        Trips trip;
        trip.title = QStringLiteral("Oslo");
        trip.tripDate = QStringLiteral("March 5, 2001");
        // The Kuwaiti dinar has three decimals and the Norwegian krone two, so the budget's format
        // shows which of the two currencies it was given.
        trip.homeCurrency = QStringLiteral("KWD");
        trip.tripCurrency = QStringLiteral("NOK");
        TripBudget budget;
        budget.endDate = QStringLiteral("March 9, 2001");
        budget.amount = 1300.5;
        dao.createTripWithBudget(trip, budget);
    }
    const QString path = answerSaveDialog(QStringLiteral("all.xlsx"));
    ScreenDriver screen(new UtilitiesView);
    static_cast<UtilitiesView *>(screen.screen())->dataActions()->mnuExportAllXlsx->trigger();
    // The name holds a fixed day, so this passes only while the app's idea of today is held at
    // that day.
    QCOMPARE(m_suggested, QStringLiteral("velmora-export-2026-12-21.xlsx *.xlsx"));
    const Workbook book(path);
    QCOMPARE(book.sheetNames(), (QStringList{"expenses", "trips", "plans", "packing_list", "links", "contacts",
                                             "trip_members", "expense_splits", "expense_shares", "settlements"}));
    // Covers the first six of the ten sheets named above.
    for (int sheet = 1; sheet <= 6; ++sheet)
        QCOMPARE(book.frozenAt(sheet), QStringLiteral("A2"));
    const QHash<QString, Cell> trips = book.sheet(2);
    QCOMPARE(trips.value("J1").value, QStringLiteral("end_date"));
    // March 9 is four days after the 36955 that the trip export expects for March 5.
    QCOMPARE(trips.value("J2").value, QStringLiteral("36959"));
    QCOMPARE(trips.value("J2").format, QStringLiteral("short date"));
    QCOMPARE(trips.value("K2").value, QStringLiteral("1300.5"));
    // Three decimals: the budget is formatted in the home currency, KWD, and not in NOK.
    QCOMPARE(trips.value("K2").format, QStringLiteral("#,##0.000"));
}

void tst_SpreadsheetExport::reportOnScreen()
{
    ReportsFixture::seed();
    const QString path = answerSaveDialog(QStringLiteral("report.xlsx"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    d.find<QAction>(QStringLiteral("mnuReportXlsx"))->trigger();
    QCOMPARE(d.message(), QStringLiteral("Saved to ") + path);
    const Workbook book(path);
    QCOMPARE(book.frozenAt(1), QStringLiteral("A2"));
    const QHash<QString, Cell> cells = book.sheet(1);
    // The report's own words head its columns.
    QCOMPARE(cells.value("B1").value, QStringLiteral("Date"));
    // The raw table export heads such a column "amount"; the report uses its screen label.
    QCOMPARE(cells.value("G1").value, QStringLiteral("Paid"));
    QCOMPARE(cells.value("G2").value, QStringLiteral("10"));
    QCOMPARE(cells.value("G2").format, QStringLiteral("#,##0.00"));
    QCOMPARE(cells.value("J2").value, QStringLiteral("1.23456"));
    // At least four decimals and more where the rate has them: 1.23456 is shown whole and 1.5
    // would be shown as 1.5000.
    QCOMPARE(cells.value("J2").format, QStringLiteral("0.0000##########"));
}

// The test class is declared in this source file, so its moc output has to be included below the
// class.
VELMORA_TEST_MAIN(tst_SpreadsheetExport)
#include "tst_SpreadsheetExport.moc"
