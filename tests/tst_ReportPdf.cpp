#include "platform/Clock.h"
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "export/ReportDocument.h"
#include "model/VelmoraDAO.h"
#include "platform/SaveDialog.h"

#include <QAction>
#include <QApplication>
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

private:
    QString answerSaveDialog(const QString &fileName);
    std::unique_ptr<QTemporaryDir> m_out;
};

void tst_ReportPdf::init()
{
    TestEnvironment::freshDatabase();
    m_out = std::make_unique<QTemporaryDir>();
}

void tst_ReportPdf::cleanup()
{
    Platform::setSaveFileChooser({});
}

QString tst_ReportPdf::answerSaveDialog(const QString &fileName)
{
    const QString path = m_out->filePath(fileName);
    Platform::setSaveFileChooser([path](QWidget *, const QString &, const QString &, const QString &,
                                        const QStringList &) { return path; });
    return path;
}

void tst_ReportPdf::longReportHasEveryRowAndAHeaderOnEachPage()
{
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
        db.transaction();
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
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const int pageCount = runTool(QStringLiteral("pdfinfo"), {path})
                              .section(QRegularExpression(QStringLiteral("Pages:\\s+")), 1)
                              .section(QLatin1Char('\n'), 0, 0)
                              .toInt();
    QVERIFY(pageCount > 10);
    QCOMPARE(pages.size(), pageCount);
    for (const QString &page : pages)
        QVERIFY(page.contains(QLatin1String("exchange_rate")));
}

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
    answerSaveDialog(QStringLiteral("no/such/folder/report.pdf"));
    ReportsDriver d;
    QVERIFY(d.generate("rdoTrip"));
    d.find<QAction>(QStringLiteral("mnuReportPdf"))->trigger();
    QVERIFY2(d.message().startsWith(QLatin1String("The PDF could not be written to")), qPrintable(d.message()));
}

VELMORA_TEST_MAIN(tst_ReportPdf)
#include "tst_ReportPdf.moc"
