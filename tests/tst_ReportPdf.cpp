/*
 * Writes reports to PDF and reads the files back with the poppler tools, so the finished document
 * is what gets checked. Two tests go through the reports screen, with the save dialog replaced by
 * a fixed answer; the others fill a ReportDocument themselves and call writePdf() directly. The
 * tools must be installed, as must the fonts for the emoji and for the other scripts. Each run
 * gets a fresh database and an output folder of its own.
 */
#include "platform/Clock.h"
#include "ReportsFixture.h"
#include "views/reports/TripBalancesReport.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "export/ReportDocument.h"
#include "export/ReportExport.h"
#include "model/VelmoraDAO.h"
#include "platform/SaveDialog.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A Debian PDF tool's answer for the file (pdftotext, pdfinfo from poppler-utils).
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits up to two minutes. A tool that does not start, takes too long or exits with an error
    // gives a null string, with its error output as a warning, so the caller's own check on the
    // text then fails.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// A report saved as PDF holds every row, its header on every page, its title, filter,
// totals and the day it was made, on the paper its locale uses.
class tst_ReportPdf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longReportHasEveryRowAndAHeaderOnEachPage();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void unwritableFileIsReported();
    void showsTheReportsWordsAndFormattedMoney_data();
    void showsTheReportsWordsAndFormattedMoney();
    void balancesKeepTheirCurrencysDecimals_data();
    void balancesKeepTheirCurrencysDecimals();
    void emojiRender();
    void otherScriptsComeBackAsText_data();
    void otherScriptsComeBackAsText();

private:
    QString answerSaveDialog(const QString &fileName);
    std::unique_ptr<QTemporaryDir> m_out;
};

void tst_ReportPdf::init()
{
    TestEnvironment::freshDatabase();
    // Assigning a new folder destroys the previous QTemporaryDir, which deletes that run's files.
    m_out = std::make_unique<QTemporaryDir>();
}

void tst_ReportPdf::cleanup()
{
    // The chooser is kept outside this object, so one left in place would answer a later test's
    // dialog with an old path.
    Platform::setSaveFileChooser({});
}

QString tst_ReportPdf::answerSaveDialog(const QString &fileName)
{
    const QString path = m_out->filePath(fileName);
    // The path is captured by value because the chooser is called after this function has
    // returned. It ignores what the dialog would have suggested.
    Platform::setSaveFileChooser([path](QWidget *, const QString &, const QString &, const QString &,
                                        const QStringList &) { return path; });
    return path;
}

void tst_ReportPdf::longReportHasEveryRowAndAHeaderOnEachPage()
{
    // Enough rows to fill more than the ten pages demanded below, so that repeated headers are
    // really put to the test.
    constexpr int ROWS = 2000;
    {
        VelmoraDAO dao;
        Trips trip;
        trip.title = QStringLiteral("Grand Tour");
        trip.tripDate = QStringLiteral("March 5, 2001");
        trip.homeCurrency = QStringLiteral("CAD");
        trip.tripCurrency = QStringLiteral("EUR");
        const int tripId = StoreFixture::addTrip(dao, trip);
        QSqlDatabase db = dao.sqlConnection();
        // One transaction for all the rows; otherwise SQLite would commit each insert on its own,
        // which is far slower.
        db.transaction();
        // The number is padded to four digits so that no label is part of another: a search for
        // "row1" would also be met by "row10", while "row0001" fits one row only.
        for (int i = 1; i <= ROWS; ++i)
            StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), i, QStringLiteral("EUR"),
                                     QStringLiteral("CAD"), 1.5, QStringLiteral("row%1").arg(i, 4, 10, QLatin1Char('0')));
        db.commit();
    }
    const QString path = answerSaveDialog(QStringLiteral("tour.pdf"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Grand Tour"}}));
    d.find<QAction>(QStringLiteral("mnuReportPdf"))->trigger();
    QCOMPARE(d.message(), QStringLiteral("Saved to ") + path);

    // "-" sends the text to standard output, and -layout keeps the cells of a table row on one
    // line.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(!text.isEmpty());
    for (int i = 1; i <= ROWS; ++i) {
        const QString row = QStringLiteral("row%1").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY2(text.contains(row), qPrintable(row));
    }
    QVERIFY(text.contains(QLatin1String("Trip Expenses Report")));
    QVERIFY(text.contains(QLatin1String("Trip: Grand Tour")));
    QVERIFY(text.contains(QLatin1String("Made ")));
    QVERIFY(text.contains(QLatin1String("Grand total: CAD")));
    // pdftotext ends each page with a form feed. The empty part after the last one is skipped, so
    // the list has one entry for each page.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // The first section() takes what follows the label "Pages:" and the second cuts it at the
    // line's end, so "Pages:  45" gives 45. If the label is not there, toInt() gives 0 and the
    // next check fails.
    const int pageCount = runTool(QStringLiteral("pdfinfo"), {path})
                              .section(QRegularExpression(QStringLiteral("Pages:\\s+")), 1)
                              .section(QLatin1Char('\n'), 0, 0)
                              .toInt();
    QVERIFY(pageCount > 10);
    QCOMPARE(pages.size(), pageCount);
    // "Home amount" is a column heading, so finding it on a page shows that the header was
    // repeated there.
    for (const QString &page : pages)
        QVERIFY(page.contains(QLatin1String("Home amount")));
}

// The sizes are in points, 72 to the inch, with the width first, so the pages lie on their side.
// Letter is 11 by 8.5 inches, giving 792 x 612; A4 is 297 by 210 mm, giving about 842 x 595.
void tst_ReportPdf::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("United States") << "en_US" << "792 x 612 pts (letter)";
    QTest::newRow("Canada") << "fr_CA" << "792 x 612 pts (letter)";
    QTest::newRow("Germany") << "de_DE" << "842 x 595 pts (A4)";
    QTest::newRow("United Kingdom") << "en_GB" << "842 x 595 pts (A4)";
}

void tst_ReportPdf::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, pageSize);
    ReportDocument report;
    report.title = QStringLiteral("Paper");
    report.table.header = {"a", "b", "c", "d", "e", "f", "g"};
    report.table.rows = {{"1", "2", "3", "4", "5", "6", "7"}};
    report.made = Clock::now();
    const QString path = m_out->filePath(locale + QStringLiteral(".pdf"));
    report.writePdf(path, QLocale(locale));
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(pageSize), qPrintable(info));
}

void tst_ReportPdf::unwritableFileIsReported()
{
    ReportsFixture::seed();
    // The output folder is new and has no such subfolder, so the file cannot be created there.
    answerSaveDialog(QStringLiteral("no/such/folder/report.pdf"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTrip"));
    d.find<QAction>(QStringLiteral("mnuReportPdf"))->trigger();
    QVERIFY2(d.message().startsWith(QLatin1String("The PDF could not be written to")), qPrintable(d.message()));
}

namespace {

AllTripDetails expenseRow(int id, const QString &paid, double amount, const QString &home, double rate)
{
    AllTripDetails row;
    row.id = id;
    row.expDate = QStringLiteral("March 5, 2012");
    row.title = QStringLiteral("Bali");
    row.expDesc = QStringLiteral("Hotel");
    row.description = QStringLiteral("Two nights");
    row.paidCurrency = paid;
    row.amount = amount;
    row.homeCurrency = home;
    row.exchangeRate = rate;
    // Rounds to whole cents: 12800 at 0.0068 gives 87.04, and 1500000 at 0.00006 gives 90.00.
    row.homeAmount = std::round(amount * rate * 100) / 100;
    return row;
}

// The PDF's text, one line per table row, runs of spaces as one.
QString pdfText(const ReportDocument &report, const QString &path, const QLocale &locale)
{
    report.writePdf(path, locale);
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

} // namespace

// Headers in words, not column names broken mid-word; money in the currency's minor units
// and the locale; rates to four significant digits, without float noise.
void tst_ReportPdf::showsTheReportsWordsAndFormattedMoney_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown");
    // Rupiah are shown with two decimals and yen with none. Leading zeros are not significant
    // digits, so the rate 0.00006 needs 0.00006000 to show four of them.
    QTest::newRow("English") << "en_US"
                             << QStringList{"IDR 1,500,000.00", "USD 90.00", "0.00006000", "JPY 12,800", "3/5/2012"};
    QTest::newRow("German") << "de_DE"
                            << QStringList{"IDR 1.500.000,00", "USD 90,00", "0,00006000", "JPY 12.800", "05.03.2012"};
}

void tst_ReportPdf::showsTheReportsWordsAndFormattedMoney()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    // Holds the default locale as it was, so it must be made before setDefault() changes it.
    const QLocale before;
    // ReportExport::expenses() is given no locale, so the default is set here in addition to the
    // one passed on for the PDF.
    QLocale::setDefault(QLocale(locale));
    ReportDocument report;
    report.title = QStringLiteral("Trip Expenses Report");
    report.made = Clock::now();
    // The stored rate carries the noise of its division.
    report.table = ReportExport::expenses({expenseRow(1, QStringLiteral("IDR"), 1500000, QStringLiteral("USD"), 0.00006),
                                           expenseRow(2, QStringLiteral("JPY"), 12800, QStringLiteral("USD"), 0.0068)},
                                          {{1, {1500000, 0.000059999999999999995}}});
    const QString text = pdfText(report, m_out->filePath(QStringLiteral("words.pdf")), QLocale(locale));
    // Put back before the checks, because a failed check returns at once and would leave the
    // changed locale to later tests.
    QLocale::setDefault(before);
    for (const char *words : {"Date", "Trip", "Type", "Description", "Paid", "Home amount", "Rate"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
    // "currenc" is cut short so that it also finds a column name broken off after those letters.
    for (const char *column : {"paid_currency", "exchange_rate", "date_text", "currenc"})
        QVERIFY2(!text.contains(QLatin1String(column)), column);
    for (const QString &figure : shown)
        QVERIFY2(text.contains(figure), qPrintable(figure + QLatin1String(" in:\n") + text));
    QVERIFY(!text.contains(QLatin1String("1500000")));
    // The rate is passed as 0.000059999999999999995, so a run of nines in the text would mean that
    // it was printed without rounding.
    QVERIFY(!text.contains(QLatin1String("99999")));
}

void tst_ReportPdf::balancesKeepTheirCurrencysDecimals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown");
    // KWD has three decimals and JPY none, so 1250 minor units read as 1.250 and 1000 as 1,000.
    QTest::newRow("English") << "en_US" << QStringList{"KWD -1.250", "JPY 1,000", "KWD 1.250"};
    QTest::newRow("German") << "de_DE" << QStringList{"KWD -1,250", "JPY 1.000", "KWD 1,250"};
}

void tst_ReportPdf::balancesKeepTheirCurrencysDecimals()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    using Line = TripBalancesReport::Line;
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    ReportDocument report;
    report.title = QStringLiteral("Trip Balances Report");
    report.made = Clock::now();
    // The last figure of each line is in the currency's minor units. The two kinds of line appear
    // under the headings "Paid in KWD" and "Suggested transfers" checked below.
    report.table = TripBalancesReport::table({{Line::Kind::Paid, "Me", "", "KWD", -1250},
                                              {Line::Kind::Paid, "Ana", "", "KWD", 1250},
                                              {Line::Kind::Transfer, "Me", "Ana", "KWD", 1250},
                                              {Line::Kind::Transfer, "Bo", "Ana", "JPY", 1000}});
    const QString text = pdfText(report, m_out->filePath(QStringLiteral("balances.pdf")), QLocale(locale));
    QLocale::setDefault(before);
    for (const char *words : {"Section", "Member", "Pays to", "Amount", "Paid in KWD", "Suggested transfers"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
    for (const QString &figure : shown)
        QVERIFY2(text.contains(figure), qPrintable(figure + QLatin1String(" in:\n") + text));
    QVERIFY(!text.contains(QLatin1String("1000.00")));
}

// An emoji in a description is drawn in colour, not as an empty box (fonts-noto-color-emoji).
void tst_ReportPdf::emojiRender()
{
    ReportDocument report;
    report.title = QStringLiteral("Trip Report");
    report.made = Clock::now();
    report.table.header = {QStringLiteral("what")};
    report.table.rows = {{QStringLiteral("\U0001F3D6\U0001F3D6\U0001F3D6\U0001F3D6\U0001F3D6")}};
    const QString path = m_out->filePath(QStringLiteral("emoji.pdf"));
    report.writePdf(path, QLocale(QStringLiteral("en_US")));
    // pdftoppm adds ".png" by itself, and -singlefile leaves out the page number, so the name
    // given here ends up as emoji.png. The picture goes to that file, so the returned text is not
    // used; the null check on the image catches a failure.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                                         QStringLiteral("-singlefile"), path, m_out->filePath(QStringLiteral("emoji"))});
    const QImage page(m_out->filePath(QStringLiteral("emoji.png")));
    QVERIFY(!page.isNull());
    // Everything else on the page is black on white.
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The gap between the strongest and the weakest channel is 0 for any grey, so the
            // smoothed edges of black letters do not count. A pixel of 255, 200, 50 has a gap of
            // 205 and adds one.
            coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    }
    // Asks for a patch of colour, so that a few stray pixels are not enough to pass.
    QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
}

// Japanese, Chinese and Arabic texts are written in fonts that have them (fonts-noto-cjk,
// fonts-noto-core) and come back as the same text, not as boxes.
void tst_ReportPdf::otherScriptsComeBackAsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("what");
    QTest::newRow("Japanese") << "ja_JP" << QStringLiteral("京都の旅館");
    QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("北京烤鸭");
    QTest::newRow("Arabic") << "ar_EG" << QStringLiteral("فندق القاهرة");
}

void tst_ReportPdf::otherScriptsComeBackAsText()
{
    QFETCH(QString, locale);
    QFETCH(QString, what);
    ReportDocument report;
    // The same text is the title and the only cell, which is why it must be found twice below.
    report.title = what;
    report.made = Clock::now();
    report.table.header = {QStringLiteral("what")};
    report.table.rows = {{what}};
    const QString path = m_out->filePath(locale + QStringLiteral(".pdf"));
    report.writePdf(path, QLocale(locale));
    // pdftotext gives Arabic back in its shaped presentation forms, wrapped in direction marks.
    QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    // Direction marks are invisible but would still break the comparison. The normalisation before
    // this has already turned the presentation forms back into plain letters.
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    QCOMPARE(text.count(what), 2);
    // Text that comes back right says nothing about how it was drawn, so the fonts in the file are
    // checked as well.
    const QString fonts = runTool(QStringLiteral("pdffonts"), {path});
    QVERIFY2(fonts.contains(QLatin1String("Noto")), qPrintable(fonts));
}

VELMORA_TEST_MAIN(tst_ReportPdf)
#include "tst_ReportPdf.moc"
