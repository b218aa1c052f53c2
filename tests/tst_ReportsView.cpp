/*
 * Drives the reports screen through a ReportsDriver, choosing a report kind, picking filter values
 * and generating, then checks the list, title, totals, message and e-mail button that result. Each
 * test starts from a newly seeded database and a new driver, so a test can write to the store
 * without affecting the next one. Expected rows are read from the list models by role, while
 * totals are read from labels. Some tests write through a second VelmoraDAO or a raw SQLite
 * connection to show how the screen copes with changes it did not make itself.
 */
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"
#include "views/common/NumberFormat.h"
#include "views/common/WideLayout.h"
#include "views/common/RecordListModel.h"
#include "views/reports/ReportFigure.h"
#include "views/reports/ReportsView.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/ListSelector.h"
#include "views/components/Popup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using Choices = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Choices)

namespace {

// Shown for any report that ends up with no rows, whether nothing was chosen or the choice matched
// nothing.
const QString NO_DETAILS = QStringLiteral("No details found.");

// Reads the text lines from the model's role, so the result does not depend on what is scrolled
// into view or how the row is painted.
QStringList rowLines(const QListView *list, int row)
{
    return list->model()->index(row, 0).data(RowRole::Lines).toStringList();
}

// "value unit" of each figure at the right of a row.
QStringList rowFigures(const QListView *list, int row)
{
    QStringList texts;
    const auto figures = list->model()->index(row, 0).data(ReportRole::Figures).value<QList<ReportFigure>>();
    // trimmed() matters for a figure with an empty unit, which would otherwise end in the joining
    // space and not match.
    for (const ReportFigure &f : figures)
        texts.append((f.value + QLatin1Char(' ') + f.unit).trimmed());
    return texts;
}

// value(0) gives an empty string for a row without lines, so the result has one entry per row and
// a blank row still shows up in a comparison.
QStringList firstLines(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(rowLines(list, row).value(0));
    return texts;
}

// Takes its argument by value, so the caller's list keeps its order. Meant for comparisons where
// the order of rows is not part of what is expected.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class tst_ReportsView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function, and around every data row of
    // the tests that have a _data() function.
    void init();
    void cleanup();

    void startsOnTheFilterWithNothingToSend();
    void tabletKeepsTheFiltersBesideTheReport();
    void longTotalsNeverWidenTheWindow();
    void choosingAKindPreparesItsFilter_data();
    void choosingAKindPreparesItsFilter();
    void tripReportListsEveryTrip();
    void tripReportWithoutTripsFindsNothing();
    void tripExpensesShowRowsAndTotals();
    void emptyReportAfterTotalsEmptiesThem();
    void summaryAndPlansHaveNoTotals();
    void expensesByTypeOverAllTrips();
    void balancesReportListsBalancesThenTransfers();
    void balancesOfATripWithoutCompanionsFindNothing();
    void reportWithoutChoiceFindsNothing_data();
    void reportWithoutChoiceFindsNothing();
    void expensesByDate_data();
    void expensesByDate();
    void totalOverSeveralCurrenciesGivesEachSum();
    void tripAddedElsewhereAfterChoosingTheKindIsFound();
    void openReportFollowsTheStore_data();
    void openReportFollowsTheStore();
    void tripSharingATitleIsTheOneChosen();
    void typeSharingADescriptionIsTheOneChosen();
    void dateCaptionsResetAndFollowChoices();
    void filterButtonReturnsWithoutToggling();
    void messageStaysWhereItOpenedOnResize();
    void storeErrorIsShownAndFilterKept();

private:
    // Owns the driver, and through it the screen under test, for one test or data row. Tests bind
    // a reference to it, so a test that replaces the driver must do so before binding.
    std::unique_ptr<ReportsDriver> m_driver;
};

// The store is created and filled before the driver exists, so the screen starts on complete data.
void tst_ReportsView::init()
{
    TestEnvironment::freshDatabase();
    ReportsFixture::seed();
    // Companions on one trip change none of the expense reports.
    ReportsFixture::shareParis();
    m_driver = std::make_unique<ReportsDriver>();
}

// Qt Test calls this even when a QVERIFY has returned early from the test, so the old screen is
// gone before init() replaces the database for the next one.
void tst_ReportsView::cleanup()
{
    m_driver.reset();
}

// Before any choice the filter panel is up and no filter group is shown. Generating in that state
// still switches to the report panel, but with no list, the neutral title "Report" and no message,
// unlike a chosen kind that finds nothing.
void tst_ReportsView::startsOnTheFilterWithNothingToSend()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.find<QWidget>("pnlFilter")->isVisible());
    QVERIFY(!d.find<QWidget>("grpReports")->isVisible());
    QVERIFY(!d.emailEnabled());
    // isHidden() reads the group's own flag, while isVisible() also depends on its parents, so
    // this checks that the group itself was put away.
    for (const char *group : {"vgrpTrip", "vgrpExpType", "vgrpDate"})
        QVERIFY2(d.find<QWidget>(group)->isHidden(), group);
    QCOMPARE(d.view()->selectedKind(), ReportKind::None);

    // Generating without a kind reads nothing and leaves nothing to e-mail.
    QVERIFY(d.generate());
    QVERIFY(d.find<QWidget>("grpReports")->isVisible());
    QVERIFY(!d.find<QWidget>("pnlFilter")->isVisible());
    QCOMPARE(d.shownList(), nullptr);
    QCOMPARE(d.reportTitle(), QStringLiteral("Report"));
    QVERIFY(!d.emailEnabled());
    QVERIFY(d.message().isNull());
}

// Each row names the radio button, the one filter group it must reveal and whether the kind has
// grand totals. An empty group means that none may show, as the plain trip report takes no choice.
void tst_ReportsView::choosingAKindPreparesItsFilter_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("grandTotals");
    QTest::newRow("trip report") << "rdoTrip" << "" << false;
    QTest::newRow("summary") << "rdoTripExpSumm" << "vgrpTrip" << false;
    QTest::newRow("trip expenses") << "rdoTripExp" << "vgrpTrip" << true;
    QTest::newRow("trip plans") << "rdoTripPlan" << "vgrpTrip" << false;
    QTest::newRow("by type") << "rdoExpType" << "vgrpExpType" << true;
    QTest::newRow("by date") << "rdoExpDate" << "vgrpDate" << true;
    QTest::newRow("trip balances") << "rdoTripBalances" << "vgrpTrip" << false;
}

void tst_ReportsView::choosingAKindPreparesItsFilter()
{
    QFETCH(QString, radio);
    QFETCH(QString, group);
    QFETCH(bool, grandTotals);
    ReportsDriver &d = *m_driver;
    // A generated report with rows first: choosing a kind must clear it.
    QVERIFY(d.generate("rdoTrip"));
    QVERIFY(d.emailEnabled());
    // Back to the filter panel, where the radio buttons are, with the generated report still
    // filled in behind it.
    QVERIFY(d.tap("btnFilter"));

    QVERIFY(d.chooseKind(radio));
    // Equality, not just a check on the wanted group: for "by date" vgrpDate must be shown and the
    // other two hidden, so a group left over from an earlier kind fails here.
    for (const char *each : {"vgrpTrip", "vgrpExpType", "vgrpDate"})
        QCOMPARE(!d.find<QWidget>(each)->isHidden(), group == QLatin1String(each));
    QVERIFY(!d.emailEnabled());
    QCOMPARE(d.shownList(), nullptr);
    QCOMPARE(d.reportTitle(), QStringLiteral("Report"));
    // The filter panel is up at this point, so isVisible() could be false merely because a parent
    // is hidden. isHidden() tells whether the kind itself switched the label off.
    for (const char *label : {"lblGrandTotal", "lblHomeTotal", "lblSlash", "lblExcTotal"})
        QCOMPARE(!d.find<QLabel>(label)->isHidden(), grandTotals);
}

// The one kind that needs no filter value. Rows count from zero, so row 2 is Paris, the third
// title, and dsTripsRep must hold as many trips as the list shows.
void tst_ReportsView::tripReportListsEveryTrip()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTrip"));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTrips"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Report"));
    QCOMPARE(firstLines(d.shownList()), (QStringList{"Alps", "Oslo", "Paris", "Rome"}));
    QCOMPARE(rowLines(d.shownList(), 2), (QStringList{"Paris", "March 5, 2012", "Spring break"}));
    QCOMPARE(d.view()->dsTripsRep.size(), 4);
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isHidden());
    QVERIFY(d.emailEnabled());
    QVERIFY(d.message().isNull());
}

void tst_ReportsView::tripReportWithoutTripsFindsNothing()
{
    TestEnvironment::freshDatabase();
    // The driver from init() was built on the seeded store, so a new one is made on the empty
    // store. The reference below is bound only afterwards, because the assignment destroys the old
    // driver.
    m_driver = std::make_unique<ReportsDriver>();
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTrip"));
    QCOMPARE(d.message(), NO_DETAILS);
    QCOMPARE(d.view()->popup->startColor(), Popup::DEFAULT_START_COLOR);
    QCOMPARE(d.view()->popup->endColor(), Popup::DEFAULT_END_COLOR);
    // An empty result is still a report: the title is set, its own list is shown with zero rows
    // and the report panel replaces the filter. Only the message and the disabled e-mail button
    // set it apart.
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Report"));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTrips"));
    QCOMPARE(d.shownList()->model()->rowCount(), 0);
    QVERIFY(!d.emailEnabled());
    QVERIFY(d.find<QWidget>("grpReports")->isVisible());
}

// Paris has a single expense of EUR 10.00 at 1.2346, which is 12.346 and shows as CAD 12.35. The
// totals must therefore equal the figures of that one row.
void tst_ReportsView::tripExpensesShowRowsAndTotals()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QCOMPARE(d.view()->tripName, QStringLiteral("Paris"));
    QCOMPARE(d.view()->tripID, QStringLiteral("1"));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTripExp"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Expenses Report"));
    QCOMPARE(d.shownList()->model()->rowCount(), 1);
    QCOMPARE(rowLines(d.shownList(), 0), (QStringList{"Taxi", "March 5, 2012", "Airport"}));
    // Figures come in the order home amount, paid amount, rate. The expected texts go through
    // NumberFormat so that they follow the same formatting as the row.
    QCOMPARE(rowFigures(d.shownList(), 0),
             (QStringList{NumberFormat::amount(12.35) + " CAD", NumberFormat::amount(10) + " EUR",
                          "rate " + NumberFormat::rate(1.2346)}));
    QCOMPARE(d.text("lblHomeTotal"), QStringLiteral("CAD 12.35"));
    QCOMPARE(d.text("lblExcTotal"), QStringLiteral("EUR 10.00"));
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isVisible());
    QVERIFY(d.find<QLabel>("lblSlash")->isVisible());
    QVERIFY(d.emailEnabled());
    QVERIFY(d.message().isNull());
}

// Generates a report with totals and then one without rows of the same kind. If the labels were
// not emptied, the CAD 12.35 of Paris would stand under the empty report for Oslo.
void tst_ReportsView::emptyReportAfterTotalsEmptiesThem()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QCOMPARE(d.text("lblHomeTotal"), QStringLiteral("CAD 12.35"));
    QVERIFY(d.tap("btnFilter"));
    QVERIFY(d.chooseKind("rdoTripExp"));
    // Choosing the kind again drops the earlier trip, so Oslo has to be picked anew before
    // generating.
    QCOMPARE(d.text("btnTrip"), QStringLiteral("Choose a Trip"));
    QVERIFY(!d.emailEnabled());

    QVERIFY(d.choose("btnTrip", "Oslo"));
    QVERIFY(d.generate());
    QCOMPARE(d.message(), NO_DETAILS);
    // The texts are emptied but lblGrandTotal stays visible, because the chosen kind does have
    // totals. Hiding is reserved for kinds without any.
    QCOMPARE(d.text("lblHomeTotal"), QString());
    QCOMPARE(d.text("lblExcTotal"), QString());
    QCOMPARE(d.find<QLabel>("lblSlash")->text(), QString());
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isVisible());
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Expenses Report"));
    QCOMPARE(d.shownList()->model()->rowCount(), 0);
    QVERIFY(!d.emailEnabled());

    // A report with rows enables the e-mail button again.
    QVERIFY(d.closeMessage());
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QVERIFY(d.emailEnabled());
}

void tst_ReportsView::summaryAndPlansHaveNoTotals()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripExpSumm", {{"btnTrip", "Rome"}}));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTripExpSumm"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Expense Summary Report"));
    // Sorted first, so only the set of expense types is checked here. The Hotel row is then looked
    // up by its text instead of by a fixed position.
    QCOMPARE(sorted(firstLines(d.shownList())), (QStringList{"Food and Drink", "Hotel", "Taxi"}));
    const int hotel = firstLines(d.shownList()).indexOf(QStringLiteral("Hotel"));
    // The summary row has two figures and no rate. They read the same here because the hotel was
    // paid in the trip's home currency.
    QCOMPARE(rowFigures(d.shownList(), hotel),
             (QStringList{NumberFormat::amount(180) + " EUR", NumberFormat::amount(180) + " EUR"}));
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isHidden());
    QVERIFY(d.emailEnabled());

    // The second report is generated on the same driver, so this also checks that the shown list
    // and title move on from the summary.
    QVERIFY(d.generate("rdoTripPlan", {{"btnTrip", "Paris"}}));
    QCOMPARE(d.shownList(), d.find<QListView>("lstPlans"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Plans Report"));
    QCOMPARE(d.shownList()->model()->rowCount(), 2);
    // The later plan comes first. The second plan has no note, yet its fourth line is present as
    // an empty string, so a row has four lines either way.
    QCOMPARE(rowLines(d.shownList(), 0), (QStringList{"March 6, 2012 09:00", "Dinner", "Le Marais", "Booked, 8 pm"}));
    QCOMPARE(rowLines(d.shownList(), 1), (QStringList{"March 5, 2012 14:30", "Museum", "Louvre, Paris", ""}));
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isHidden());
    QVERIFY(d.emailEnabled());
}

// Collects one expense type across trips, in the list that the report by date also uses. The paid
// total adds pizza 20, fondue 20 and gelato 15 to EUR 55.00.
void tst_ReportsView::expensesByTypeOverAllTrips()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoExpType", {{"btnExpType", "Food and Drink"}}));
    QCOMPARE(d.view()->expenseType, QStringLiteral("Food and Drink"));
    QCOMPARE(d.view()->expenseTypeID, QStringLiteral("10"));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTripExp2"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Expenses by Expense Type Report"));
    // Newest date text first, each row led by its trip.
    QCOMPARE(ReportsFixture::descriptions(d.shownList()), (QStringList{"Pizza", "Fondue", "Gelato, coffee"}));
    QCOMPARE(rowLines(d.shownList(), 0), (QStringList{"Rome", "Food and Drink", "March 5, 2013", "Pizza"}));
    QCOMPARE(d.text("lblExcTotal"), QStringLiteral("EUR 55.00"));
    QVERIFY(d.emailEnabled());
}

// Per currency paid, then at the booked rate (12.35 CAD shared as the euros were: 4.13 for
// the one with the larger part), then who pays whom.
void tst_ReportsView::balancesReportListsBalancesThenTransfers()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripBalances", {{"btnTrip", "Paris"}}));
    QCOMPARE(d.shownList(), d.find<QListView>("lstBalances"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Balances Report"));
    // Each row is joined as "first line: second line", so one comparison covers the wording, the
    // section a row belongs to and the order of the sections.
    QStringList shown;
    for (int row = 0; row < d.shownList()->model()->rowCount(); ++row)
        shown.append(rowLines(d.shownList(), row).join(QStringLiteral(": ")));
    // The EUR 10.00 splits into 3.34 + 3.33 + 3.33, so the payer is owed 10.00 - 3.33 = 6.67,
    // which is what the other two owe together. In CAD the shares 4.13 + 4.11 + 4.11 give exactly
    // 12.35, and 4.13 + 4.11 = 8.24 is owed back. No cent may be lost or added by the rounding,
    // and the transfers repeat the EUR debts.
    QCOMPARE(shown, (QStringList{"Me owes EUR 3.34: Paid in EUR", "Ana is owed EUR 6.67: Paid in EUR",
                                 "Bo owes EUR 3.33: Paid in EUR", "Me owes CAD 4.13: In CAD at booked rates",
                                 "Ana is owed CAD 8.24: In CAD at booked rates", "Bo owes CAD 4.11: In CAD at booked rates",
                                 "Me pays Ana EUR 3.34: Suggested transfers", "Bo pays Ana EUR 3.33: Suggested transfers"}));
    QVERIFY(d.find<QLabel>("lblGrandTotal")->isHidden());
    QVERIFY(d.emailEnabled());
    QVERIFY(d.message().isNull());
}

// Rome has expenses, as the summary test shows, but init() shares only Paris. The report is empty
// for want of companions, not of expenses.
void tst_ReportsView::balancesOfATripWithoutCompanionsFindNothing()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripBalances", {{"btnTrip", "Rome"}}));
    QCOMPARE(d.message(), NO_DETAILS);
    QCOMPARE(d.shownList()->model()->rowCount(), 0);
    QVERIFY(!d.emailEnabled());
}

// Only the kinds that depend on a trip or a type are listed. The trip report takes no choice, and
// the report by date without a choice lists every dated expense.
void tst_ReportsView::reportWithoutChoiceFindsNothing_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("title");
    QTest::newRow("summary") << "rdoTripExpSumm" << "Trip Expense Summary Report";
    QTest::newRow("trip expenses") << "rdoTripExp" << "Trip Expenses Report";
    QTest::newRow("trip plans") << "rdoTripPlan" << "Trip Plans Report";
    QTest::newRow("by type") << "rdoExpType" << "Trip Expenses by Expense Type Report";
    QTest::newRow("trip balances") << "rdoTripBalances" << "Trip Balances Report";
}

// A caption still reading "Choose a Trip" must match no rows, and must not be taken as a report
// over all trips. The title of the kind is set all the same.
void tst_ReportsView::reportWithoutChoiceFindsNothing()
{
    QFETCH(QString, radio);
    QFETCH(QString, title);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(radio));
    QCOMPARE(d.message(), NO_DETAILS);
    QCOMPARE(d.reportTitle(), title);
    QCOMPARE(d.shownList()->model()->rowCount(), 0);
    QVERIFY(!d.emailEnabled());
}

// A date part that is not chosen matches anything. Home totals are summed per home currency and
// paid totals per paid currency, so an expense can count towards CAD in one and EUR in the other.
void tst_ReportsView::expensesByDate_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("homeTotal");
    QTest::addColumn<QString>("paidTotal");
    const QString march = QStringLiteral("March");
    // The base case for the sums below: one expense, paid EUR 10.00 and worth CAD 12.35 at home.
    QTest::newRow("month day year") << Choices{{"btnMonth", march}, {"btnDay", "5"}, {"btnYear", "2012"}}
                                    << QStringList{"Airport"} << "CAD 12.35" << "EUR 10.00";
    // Without the year the pizza of March 5, 2013 joins in. Its EUR 20.00 is both home and paid
    // amount, so home shows CAD 12.35 and EUR 20.00 apart, while paid adds up to 10 + 20 = 30.
    QTest::newRow("month day") << Choices{{"btnMonth", march}, {"btnDay", "5"}}
                               << QStringList{"Pizza", "Airport"} << "CAD 12.35 · EUR 20.00" << "EUR 30.00";
    // Dropping the day as well adds the EUR 100.00 of "Two nights": 20 + 100 = 120 at home and 10
    // + 20 + 100 = 130 paid.
    QTest::newRow("month") << Choices{{"btnMonth", march}}
                           << QStringList{"Pizza", "Airport", "Two nights"} << "CAD 12.35 · EUR 120.00" << "EUR 130.00";
    // Without a month the gelato, EUR 15.00, appears beside the airport taxi. Paid is 10 + 15 =
    // 25, but home has only the 15 in EUR because the taxi counts in CAD.
    QTest::newRow("day year") << Choices{{"btnDay", "5"}, {"btnYear", "2012"}}
                              << QStringList{"Airport", "Gelato, coffee"} << "CAD 12.35 · EUR 15.00" << "EUR 25.00";
    // The 5th of any month and year; the 15th is not the 5th.
    QTest::newRow("day") << Choices{{"btnDay", "5"}}
                         << QStringList{"Pizza", "Airport", "Gelato, coffee"} << "CAD 12.35 · EUR 35.00" << "EUR 45.00";
    QTest::newRow("year") << Choices{{"btnYear", "2013"}} << QStringList{"Pizza"} << "EUR 20.00" << "EUR 20.00";
    // Every day of March 2012, and not March 2013.
    QTest::newRow("month year") << Choices{{"btnMonth", march}, {"btnYear", "2012"}}
                                << QStringList{"Airport", "Two nights"} << "CAD 12.35 · EUR 100.00" << "EUR 110.00";
    // Every expense with a date; the one saved without a date never shows.
    QTest::newRow("none") << Choices{}
                          << QStringList{"Last night", "Pizza", "Airport", "Two nights", "Fondue", "Hut", "Gelato, coffee"}
                          << "CAD 190.35 · EUR 215.00" << "CHF 100.00 · EUR 245.00";
    // Month and year are picked before the day because the day list depends on them. February 2012
    // is in a leap year, so 29 is on offer, and the date is valid but has no expense.
    QTest::newRow("nothing that day") << Choices{{"btnMonth", "February"}, {"btnYear", "2012"}, {"btnDay", "29"}}
                                      << QStringList{} << "" << "";
}

void tst_ReportsView::expensesByDate()
{
    QFETCH(Choices, choices);
    QFETCH(QStringList, rows);
    QFETCH(QString, homeTotal);
    QFETCH(QString, paidTotal);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoExpDate", choices));
    QCOMPARE(d.shownList(), d.find<QListView>("lstTripExp2"));
    QCOMPARE(d.reportTitle(), QStringLiteral("Trip Expenses by Date Report"));
    QCOMPARE(ReportsFixture::descriptions(d.shownList()), rows);
    QCOMPARE(d.text("lblHomeTotal"), homeTotal);
    QCOMPARE(d.text("lblExcTotal"), paidTotal);
    // The e-mail button and the message must always be opposites here: rows enable the button and
    // give no message, no rows do the reverse.
    QCOMPARE(d.emailEnabled(), !rows.isEmpty());
    QCOMPARE(d.message(), rows.isEmpty() ? NO_DETAILS : QString());
}

// Sums in different currencies cannot be added, so the paid total lists them side by side. The
// home total is one figure since both expenses were converted to the trip's CAD.
void tst_ReportsView::totalOverSeveralCurrenciesGivesEachSum()
{
    ReportsDriver &d = *m_driver;
    // A hut paid in CHF and a fondue in EUR: one home total, and each paid sum on its own.
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Alps"}}));
    QCOMPARE(d.text("lblHomeTotal"), QStringLiteral("CAD 178.00"));
    QCOMPARE(d.text("lblExcTotal"), QStringLiteral("CHF 100.00 · EUR 20.00"));
}

void tst_ReportsView::tripAddedElsewhereAfterChoosingTheKindIsFound()
{
    ReportsDriver &d = *m_driver;
    // The kind is chosen before the trip exists, so a trip list remembered from this moment would
    // not contain Lima.
    QVERIFY(d.chooseKind("rdoTripExp"));
    // Meanwhile, on the Expenses tab, a new trip gets its first expense.
    {
        VelmoraDAO other;
        Trips lima;
        lima.title = QStringLiteral("Lima");
        lima.homeCurrency = QStringLiteral("CAD");
        other.createTrip(lima);
        Expense taxi;
        // The expense needs the id given by the store, so the trip is looked up again by title
        // after it was created.
        taxi.trip_id = ViewHelpers::getTripID(other.getTrips(), QStringLiteral("Lima"));
        taxi.expType_id = 3;
        taxi.expDate = QStringLiteral("June 30, 2014");
        taxi.amount = 40;
        taxi.paidCurrency = QStringLiteral("PEN");
        taxi.homeCurrency = QStringLiteral("CAD");
        taxi.exchangeRate = 0.5;
        taxi.description = QStringLiteral("Airport");
        other.createExpense(taxi);
    }
    QVERIFY(d.choose("btnTrip", "Lima"));
    QVERIFY(d.generate());
    QVERIFY(d.message().isNull());
    QCOMPARE(ReportsFixture::descriptions(d.shownList()), QStringList{"Airport"});
    // PEN 40 at 0.5 is CAD 20.00, the only expense of the new trip.
    QCOMPARE(d.text("lblHomeTotal"), QStringLiteral("CAD 20.00"));
}

// The write column names what the second connection stores, chosen so that the open report must
// gain exactly one row. An empty homeTotal marks the kinds that have no total to check. The new
// expense is EUR 5 at 2, so 12.35 + 10.00 = 22.35 CAD.
void tst_ReportsView::openReportFollowsTheStore_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("homeTotal");
    QTest::newRow("trips") << "rdoTrip" << Choices{} << "trip" << QString();
    QTest::newRow("trip expenses") << "rdoTripExp" << Choices{{"btnTrip", "Paris"}} << "expense" << "CAD 22.35";
    QTest::newRow("trip plans") << "rdoTripPlan" << Choices{{"btnTrip", "Paris"}} << "plan" << QString();
    QTest::newRow("expenses by date") << "rdoExpDate" << Choices{{"btnMonth", "March"}, {"btnYear", "2012"}}
                                      << "expense" << "CAD 22.35";
}

// A report on screen shows what another connection (another tab, the background converter)
// stored after it was generated, without a tap.
void tst_ReportsView::openReportFollowsTheStore()
{
    QFETCH(QString, radio);
    QFETCH(Choices, choices);
    QFETCH(QString, write);
    QFETCH(QString, homeTotal);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(radio, choices));
    // Compared as a difference, so the check does not depend on how many rows each kind starts
    // with.
    const int before = d.shownList()->model()->rowCount();
    {
        VelmoraDAO other;
        const int paris = ViewHelpers::getTripID(other.getTrips(), QStringLiteral("Paris"));
        if (write == QLatin1String("trip")) {
            Trips lima;
            lima.title = QStringLiteral("Lima");
            lima.homeCurrency = QStringLiteral("CAD");
            StoreFixture::addTrip(other, lima);
        } else if (write == QLatin1String("expense")) {
            // March 6, 2012 belongs to the Paris trip and also falls in March 2012, so the same
            // write suits both expense reports.
            StoreFixture::addExpense(other, paris, 3, QStringLiteral("March 6, 2012"), 5, QStringLiteral("EUR"),
                                     QStringLiteral("CAD"), 2, QStringLiteral("Metro"));
        } else {
            StoreFixture::addPlan(other, paris, {"March", "7", "2012", "10", "00"}, QStringLiteral("Louvre"),
                                  QStringLiteral("Rue de Rivoli"), QString());
        }
    }
    // The screen refreshes some time after the write, so the check polls while events are
    // processed. A plain QCOMPARE would run before the list had changed.
    QTRY_COMPARE(d.shownList()->model()->rowCount(), before + 1);
    // contains() is used because the report for March 2012 also has a EUR part in its home total,
    // next to the CAD sum being checked.
    if (!homeTotal.isEmpty())
        QTRY_VERIFY2(d.text("lblHomeTotal").contains(homeTotal), qPrintable(d.text("lblHomeTotal")));
    QVERIFY(d.emailEnabled());
    QVERIFY(d.message().isNull());
}

// Opens the selector behind button and taps its row by position, as a finger would pick one
// of two rows with the same text.
static bool tapSelectorRow(ReportsDriver &d, const char *button, int row)
{
    if (!d.tap(button))
        return false;
    ListSelector *selector = d.openSelector();
    if (!selector)
        return false;
    auto *items = selector->findChild<QListView *>(QStringLiteral("lstItems"));
    const QModelIndex index = items->model()->index(row, 0);
    // A row below the visible part has a rectangle outside the viewport, and a click there would
    // miss it.
    items->scrollTo(index);
    // Sent to the viewport, not the list, because visualRect() is in viewport coordinates.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(index).center());
    // Waits for the selector to close, so that the caller reads the button's caption only after
    // the choice has been taken.
    return QTest::qWaitFor([&d] { return !d.openSelector(); });
}

void tst_ReportsView::tripSharingATitleIsTheOneChosen()
{
    // A second trip to Paris, years later, with an expense of its own.
    VelmoraDAO dao;
    Trips again;
    again.title = QStringLiteral("Paris");
    again.homeCurrency = QStringLiteral("CAD");
    again.tripCurrency = QStringLiteral("EUR");
    again.tripPhoto = QStringLiteral("");
    StoreFixture::addTrip(dao, again);
    const QList<AllTripDetails> trips = dao.getTrips();
    QList<int> parisRows;
    for (int row = 0; row < trips.size(); ++row) {
        if (trips.at(row).title == QStringLiteral("Paris"))
            parisRows.append(row);
    }
    QCOMPARE(parisRows.size(), 2);
    // This index into getTrips() is tapped as a selector row below, so the test relies on both
    // listing the trips in the same order.
    const int row = parisRows.last();
    StoreFixture::addExpense(dao, trips.at(row).id, 3, QStringLiteral("May 2, 2016"), 8,
                             QStringLiteral("EUR"), QStringLiteral("CAD"), 1.5, QStringLiteral("Croissants"));

    ReportsDriver &d = *m_driver;
    QVERIFY(d.chooseKind("rdoTripExp"));
    QVERIFY(tapSelectorRow(d, "btnTrip", row));
    QCOMPARE(d.text("btnTrip"), QStringLiteral("Paris"));
    QVERIFY(d.generate());
    // Looking the trip up by its title could find the seeded Paris and list "Airport". Only the id
    // of the tapped row leads to "Croissants", whose EUR 8 at 1.5 makes CAD 12.00.
    QCOMPARE(ReportsFixture::descriptions(d.shownList()), QStringList{"Croissants"});
    QCOMPARE(d.text("lblHomeTotal"), QStringLiteral("CAD 12.00"));
}

void tst_ReportsView::typeSharingADescriptionIsTheOneChosen()
{
    // A traveller's own "Taxi" type beside the seeded one, with an expense of its own.
    VelmoraDAO dao;
    ExpenseType own;
    own.expDesc = QStringLiteral("Taxi");
    own.expIcon = QStringLiteral("");
    dao.createExpenseType(own);
    const QList<ExpenseType> types = dao.getExpenseTypes();
    int row = -1;
    for (int i = 0; i < types.size(); ++i) {
        // Both types read "Taxi", so the id has to tell them apart: the seeded one is not above
        // 14, the added one is.
        if (types.at(i).expDesc == QStringLiteral("Taxi") && types.at(i).id > 14)
            row = i;
    }
    QVERIFY(row >= 0);
    // Any trip will do, because the report by type looks across all of them.
    const int tripId = dao.getTrips().first().id;
    StoreFixture::addExpense(dao, tripId, types.at(row).id, QStringLiteral("May 2, 2016"), 8,
                             QStringLiteral("EUR"), QStringLiteral("CAD"), 1.5, QStringLiteral("Night cab"));

    ReportsDriver &d = *m_driver;
    QVERIFY(d.chooseKind("rdoExpType"));
    QVERIFY(tapSelectorRow(d, "btnExpType", row));
    QCOMPARE(d.text("btnExpType"), QStringLiteral("Taxi"));
    QVERIFY(d.generate());
    // The seeded "Taxi" type has the airport expense of Paris, so a match by description would
    // show that instead of, or along with, "Night cab".
    QCOMPARE(ReportsFixture::descriptions(d.shownList()), QStringList{"Night cab"});
}

void tst_ReportsView::dateCaptionsResetAndFollowChoices()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.chooseKind("rdoExpDate"));
    QVERIFY(d.choose("btnMonth", "February"));
    QVERIFY(d.choose("btnYear", "2000"));
    // The day list follows the month and year shown: February 2000 has 29 days.
    QVERIFY(d.tap("btnDay"));
    QCOMPARE(d.view()->lstSelect->listTitle(), QStringLiteral("Select a Day"));
    QCOMPARE(d.view()->lstSelect->findChild<QListView *>("lstItems")->model()->rowCount(), 29);
    // Cancelling must leave the captions as they were: the day unset and the month still February.
    d.view()->lstSelect->cancelResult();
    QCOMPARE(d.text("btnDay"), QStringLiteral("Day"));
    QCOMPARE(d.text("btnMonth"), QStringLiteral("February"));

    // Choosing the kind again resets the captions; the same month shows again when picked.
    QVERIFY(d.chooseKind("rdoExpDate"));
    QCOMPARE(d.text("btnMonth"), QStringLiteral("Month"));
    QCOMPARE(d.text("btnYear"), QStringLiteral("Year"));
    // sMonth returns to the caption "Month" together with the button. If it kept February, the
    // report would filter by a month that the screen no longer shows.
    QCOMPARE(d.view()->sMonth, QStringLiteral("Month"));
    QVERIFY(d.choose("btnMonth", "February"));
    QCOMPARE(d.text("btnMonth"), QStringLiteral("February"));
    QCOMPARE(d.view()->sMonth, QStringLiteral("February"));

    // The trip caption is shared by the trip kinds and reset by each of them.
    QVERIFY(d.chooseKind("rdoTripPlan"));
    QVERIFY(d.choose("btnTrip", "Rome"));
    QVERIFY(d.chooseKind("rdoTripExpSumm"));
    QCOMPARE(d.text("btnTrip"), QStringLiteral("Choose a Trip"));
    QVERIFY(d.chooseKind("rdoExpType"));
    QCOMPARE(d.text("btnExpType"), QStringLiteral("Choose an Expense Type"));
}

// Going back to the filter keeps the radio button checked, so generating again without choosing a
// kind brings the report back.
void tst_ReportsView::filterButtonReturnsWithoutToggling()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTrip"));
    QVERIFY(d.tap("btnFilter"));
    QVERIFY(d.find<QWidget>("pnlFilter")->isVisible());
    QVERIFY(!d.find<QWidget>("grpReports")->isVisible());
    QVERIFY(d.find<QAbstractButton>("rdoTrip")->isChecked());
    QVERIFY(d.generate());
    QVERIFY(d.find<QWidget>("grpReports")->isVisible());
}

// The selector and the message popup behave differently when the window changes size: the selector
// is centred again, the popup keeps the position at which it opened.
void tst_ReportsView::messageStaysWhereItOpenedOnResize()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.chooseKind("rdoTripExp"));
    QVERIFY(d.tap("btnTrip"));
    ListSelector *selector = d.view()->lstSelect;
    QCOMPARE(d.view()->selectedMenu, QStringLiteral("listSelector"));
    d.window()->resize(700, 500);
    QTRY_COMPARE(selector->geometry().center(), selector->parentWidget()->rect().center());
    // The selector is closed without a choice, so the report generated next finds nothing and
    // opens the message needed for the second half.
    selector->cancelResult();

    QVERIFY(d.generate());
    QCOMPARE(d.message(), NO_DETAILS);
    const QPoint opened = d.view()->popup->pos();
    QCOMPARE(d.view()->selectedMenu, QStringLiteral("listSelector"));
    d.window()->resize(400, 720);
    // Waits until the popup's parent has the new size. Comparing the position earlier could
    // succeed only because the resize had not been handled yet.
    QTRY_COMPARE(d.view()->popup->parentWidget()->size(), d.window()->size());
    QCOMPARE(d.view()->popup->pos(), opened);
}

void tst_ReportsView::storeErrorIsShownAndFilterKept()
{
    ReportsDriver &d = *m_driver;
    {
        // A connection name of its own keeps this from replacing the application's default
        // connection.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
        raw.setDatabaseName(TestEnvironment::databasePath());
        QVERIFY(raw.open());
        // A column the plans are read by, gone: a missing table would be made again at open.
        QVERIFY(QSqlQuery(raw).exec(QStringLiteral("ALTER TABLE planner RENAME COLUMN when_year TO year_of_plan")));
        raw.close();
    }
    // Must come after the block: removing a connection while a QSqlDatabase or query still refers
    // to it makes Qt warn that it is in use.
    QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
    QVERIFY(d.generate("rdoTripPlan", {{"btnTrip", "Paris"}}));
    // The database error names the column it could not find, so the message must carry that text
    // and not the usual one for an empty report.
    QVERIFY2(d.message().contains(QStringLiteral("when_year")), qPrintable(d.message()));
    // After an error the filter panel stays up, whereas an empty result would have switched to the
    // report panel.
    QVERIFY(d.find<QWidget>("pnlFilter")->isVisible());
    QVERIFY(!d.emailEnabled());
}

void tst_ReportsView::tabletKeepsTheFiltersBesideTheReport()
{
    ReportsDriver &d = *m_driver;
    d.window()->resize(1280, 800);
    // The wider arrangement depends on the window's width, so the resize has to take effect before
    // the report is generated.
    QTRY_COMPARE(d.window()->width(), 1280);
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QVERIFY(d.find("pnlReports")->isVisible());
    // In a narrow window generating hides the filter. Here the report and the generate button are
    // visible together, and the button stays within the width of the list pane instead of
    // stretching across the window.
    QVERIFY(d.find("btnGenerate")->isVisible());
    QVERIFY(d.find("btnGenerate")->width() <= WideLayout::LIST_PANE_WIDTH);
}

void tst_ReportsView::longTotalsNeverWidenTheWindow()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    const QString longTotal = QStringLiteral("IDR ") + NumberFormat::amount(123456789012.34);
    const QString paidTotal = QStringLiteral("IDR ") + NumberFormat::amount(2100000) + QStringLiteral(" · USD ")
                              + NumberFormat::amount(635.5) + QStringLiteral(" · EUR ") + NumberFormat::amount(20);
    // Set directly on the labels, since only their layout matters here and no seeded trip has sums
    // this long.
    d.find<QLabel>("lblHomeTotal")->setText(longTotal);
    d.find<QLabel>("lblExcTotal")->setText(paidTotal);
    // A top-level layout keeps its window at least as large as its minimum size, so a hint above
    // 400 would push the window wider. The short wait then lets pending layout events run before
    // the actual width is compared.
    QVERIFY(d.window()->minimumSizeHint().width() <= 400);
    QTest::qWait(20);
    QCOMPARE(d.window()->width(), 400);
    // Onto more lines where they do not fit, never cut inside an amount.
    QCOMPARE(d.text("lblHomeTotal"), longTotal);
    QVERIFY(d.showsWhole(QStringLiteral("lblHomeTotal")));
    QVERIFY(d.showsWhole(QStringLiteral("lblExcTotal")));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, where the class is already complete.
VELMORA_TEST_MAIN(tst_ReportsView)
#include "tst_ReportsView.moc"
