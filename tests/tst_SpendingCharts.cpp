/*
 * Checks that the spending charts of a trip agree with the reports and the store, and that they
 * respond to taps, window size, palette and currency. init() stores one trip with five expenses
 * whose amounts are chosen for their rounding; a test may add more before it opens a view through
 * spendingView(). sliceValues() and summaryValues() bring a donut and a report into the same form,
 * whole hundredths by type description, so that they can be compared directly. onSlice() and
 * onBar() work out where to click from the chart's own geometry. The last test needs no trip and
 * feeds the bar chart made-up days.
 */
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"
#include "views/common/NumberFormat.h"
#include "views/common/SpendingDayBars.h"
#include "views/common/SpendingDonut.h"
#include "trips/SpendingSummary.h"
#include "views/expenses/SpendingView.h"
#include "views/reports/TypeTotals.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QListView>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Ids of the seeded expense types in a fresh database. The expected icon colours and the "Food and
// Drink" text below depend on them.
constexpr int TAXI = 3;
constexpr int HOTEL = 5;
constexpr int FOOD = 10;

// The slice of each expense type in hundredths, by the type's description.
QHash<QString, qint64> sliceValues(const SpendingDonut *donut, const QList<ExpenseType> &types)
{
    // Whole hundredths compare exactly, where sums of doubles could differ in the last bit.
    QHash<QString, qint64> values;
    for (QPieSlice *slice : donut->series()->slices()) {
        for (const ExpenseType &type : types) {
            // A slice whose id matches no type adds no entry, so it shows up as a difference
            // between the two hashes.
            if (type.id == donut->typeOf(slice))
                values.insert(type.expDesc, qRound64(slice->value() * 100));
        }
    }
    return values;
}

// The summary report's home amounts in CAD per type, in hundredths.
QHash<QString, qint64> summaryValues(const QList<AllTripDetails> &perCurrencyRows)
{
    QHash<QString, qint64> values;
    // A type can have amounts in several home currencies. Only the CAD one is taken, and a type
    // without it gets no entry.
    for (const TypeTotals &type : TypeTotals::fromRows(perCurrencyRows)) {
        for (const CurrencyAmount &home : type.totals.home) {
            if (home.currency == QLatin1String("CAD"))
                values.insert(type.expDesc, qRound64(home.amount * 100));
        }
    }
    return values;
}

// Where a finger lands on a slice: halfway across the ring, halfway along the slice.
QPoint onSlice(const SpendingDonut *donut, const QPieSlice *slice)
{
    const QRectF plot = donut->chart()->plotArea();
    const double outer = std::min(plot.width(), plot.height()) / 2 * donut->series()->pieSize();
    const double radius = outer * (1 + donut->series()->holeSize()) / 2;
    // Pie angles are in degrees, clockwise from twelve o'clock. With y growing downwards the
    // direction is (sin, -cos): 0 points up to (0, -1) and 90 points right to (1, 0).
    const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
    const QPointF scene = donut->chart()->mapToScene(plot.center() + QPointF(std::sin(angle), -std::cos(angle)) * radius);
    // mapFromScene() gives viewport coordinates, so the click has to be sent to the viewport and
    // not to the view.
    return donut->view()->mapFromScene(scene);
}

QPoint onBar(const SpendingDayBars *bars, int index)
{
    QChart *chart = bars->chart();
    // On the category axis a bar's x is its index. Half its value is the middle of its height: for
    // the last day of the fixture, 131.10 / 2 = 65.55.
    const QPointF value(index, bars->bars()->at(index) / 2);
    return bars->mapFromScene(chart->mapToScene(chart->mapToPosition(value, chart->series().first())));
}

} // namespace

// The charts of a trip's spending give the same figures as the Summary and Trip Expenses
// reports of that trip, and a tap on a slice or a bar lists the expenses behind it.
class tst_SpendingCharts : public QObject {
    Q_OBJECT

private slots:
    void init();

    void summaryDonutEqualsSummaryReport();
    void storeSumsPerTypeEqualTheRows();
    void spendingChartsEqualTheReports();
    void tapOnSliceOrBarListsItsExpenses();
    void chartsFollowTheDarkPalette();
    void tabletPutsChartsSideBySide();
    void eachCurrencyHasItsOwnCharts();
    void sliceTakesItsTypeIconColour_data();
    void sliceTakesItsTypeIconColour();
    void dayLabelsAreNeverCut_data();
    void dayLabelsAreNeverCut();

private:
    std::unique_ptr<SpendingView> spendingView(const QSize &size);

    // Set by init() for each test and data row; the helpers and store queries use it.
    int m_tripId = 0;
};

// Paid in two currencies, each home amount rounded on its own: 145.69 + 131.10 for the
// hut nights, 28.14 + 19.25 for food, 11.32 for a taxi; nothing on July 2.
void tst_SpendingCharts::init()
{
    // Expenses that one test adds must not reach the next, so each test and data row starts from a
    // new database.
    TestEnvironment::freshDatabase();
    VelmoraDAO dao;
    Trips trip;
    trip.title = QStringLiteral("Alps");
    trip.tripDate = QStringLiteral("July 1, 2014");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("CHF");
    trip.description = trip.tripPhoto = QStringLiteral("");
    TripBudget budget;
    // With the start on July 1 this makes a trip of four days, which is the number of bars
    // expected below.
    budget.endDate = QStringLiteral("July 4, 2014");
    dao.createTripWithBudget(trip, budget);
    m_tripId = dao.getTrips().first().id;
    const QString chf = QStringLiteral("CHF");
    const QString eur = QStringLiteral("EUR");
    const QString cad = QStringLiteral("CAD");
    using StoreFixture::addExpense;
    // 100.005 * 1.456789 = 145.686 becomes 145.69. With the last night's 131.096, rounded to
    // 131.10, the hotel type makes 276.79; adding first and rounding afterwards would give 276.78,
    // so the order of rounding shows in the figures.
    addExpense(dao, m_tripId, HOTEL, QStringLiteral("July 1, 2014"), 100.005, chf, cad, 1.456789, QStringLiteral("Hut"));
    addExpense(dao, m_tripId, FOOD, QStringLiteral("July 1, 2014"), 20.10, eur, cad, 1.4, QStringLiteral("Fondue"));
    addExpense(dao, m_tripId, TAXI, QStringLiteral("July 3, 2014"), 7.77, chf, cad, 1.456789, QStringLiteral("Village"));
    addExpense(dao, m_tripId, FOOD, QStringLiteral("July 3, 2014"), 13.33, eur, cad, 1.4444, QStringLiteral("Rösti"));
    addExpense(dao, m_tripId, HOTEL, QStringLiteral("July 4, 2014"), 89.99, chf, cad, 1.456789, QStringLiteral("Hut"));
}

// Opens a view on the stored trip at the given size, which decides between the phone and tablet
// layouts. The caller owns it.
std::unique_ptr<SpendingView> tst_SpendingCharts::spendingView(const QSize &size)
{
    VelmoraDAO dao;
    auto view = std::make_unique<SpendingView>(dao.getTrip(QString::number(m_tripId)).first());
    view->resize(size);
    view->show();
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns one.
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("spending view not exposed");
    // Lets pending layout and paint events run before a test reads positions or clicks.
    QCoreApplication::processEvents();
    return view;
}

void tst_SpendingCharts::summaryDonutEqualsSummaryReport()
{
    ReportsDriver screen;
    QVERIFY(screen.generate(QStringLiteral("rdoTripExpSumm"), {{QStringLiteral("btnTrip"), QStringLiteral("Alps")}}));
    auto *donut = screen.find<SpendingDonut>(QStringLiteral("chrtSummary"));
    QVERIFY(donut && donut->isVisible());
    VelmoraDAO dao;
    const QList<AllTripDetails> summary = dao.getTripExpenseSummaryPerCurrency(QString::number(m_tripId));
    // Compared as hashes, so the order of slices and rows does not matter. Expected here: hotel
    // 27679, food 4739 and taxi 1132.
    QCOMPARE(sliceValues(donut, dao.getExpenseTypes()), summaryValues(summary));
    QCOMPARE(donut->series()->count(), 3);
    // The legend writes each type's amount as the report's row does.
    const QString legend = donut->findChild<QLabel *>(QStringLiteral("lblSpendingLegend"))->text();
    for (const TypeTotals &type : TypeTotals::fromRows(summary)) {
        // first() needs at least one home amount per type, which holds because the fixture gives
        // every expense a rate.
        const CurrencyAmount &home = type.totals.home.first();
        QVERIFY2(legend.contains(type.expDesc + QStringLiteral(" · ") + NumberFormat::money(home.amount, home.currency)),
                 qPrintable(legend));
    }

    // Another kind of report hides the donut.
    QVERIFY(screen.generate(QStringLiteral("rdoTripExp"), {{QStringLiteral("btnTrip"), QStringLiteral("Alps")}}));
    // The same donut pointer is checked again: the widget stays and is only hidden.
    QVERIFY(!donut->isVisible());
}

// The donut is drawn from one sum per currency and type: it must give what the rows give.
void tst_SpendingCharts::storeSumsPerTypeEqualTheRows()
{
    VelmoraDAO dao;
    using StoreFixture::addExpense;
    const QString eur = QStringLiteral("EUR");
    // Not converted: in no currency's donut. Another home currency: a donut of its own.
    addExpense(dao, m_tripId, FOOD, QStringLiteral("July 2, 2014"), 50, eur, QStringLiteral("CAD"), velmora::NaN,
               QStringLiteral("Offline"));
    // 12.345 * 1.0995 = 13.573, which rounds to 13.57.
    addExpense(dao, m_tripId, TAXI, QStringLiteral("July 2, 2014"), 12.345, eur, QStringLiteral("USD"), 1.0995,
               QStringLiteral("Airport"));
    // 0.125 * 3 is exactly 0.375 in binary, a true tie at half a cent, so the store's sum and the
    // row's sum must round ties the same way.
    addExpense(dao, m_tripId, HOTEL, QStringLiteral("July 2, 2014"), 0.125, eur, QStringLiteral("USD"), 3,
               QStringLiteral("Locker"));
    const QString trip = QString::number(m_tripId);
    const SpendingSummary rows(dao.getTripExpenses(trip));
    const QList<TypeSpending> sums = dao.getTripSpendingByType(trip);
    // JPY is the home currency of no expense here, so the two ways must also agree on what they
    // give for an unused currency.
    for (const QString &currency : {QStringLiteral("CAD"), QStringLiteral("USD"), QStringLiteral("JPY")}) {
        QCOMPARE(SpendingSummary::mainCurrencyOf(sums, currency), rows.mainCurrency(currency));
        const QList<TypeShare> expected = rows.byType(currency);
        const QList<TypeShare> shares = SpendingSummary::sharesOf(sums, currency);
        // Checked first, since the loop indexes both lists and would run past the end of a shorter
        // one. The order of the types has to match as well.
        QCOMPARE(shares.size(), expected.size());
        for (int i = 0; i < shares.size(); ++i) {
            QCOMPARE(shares[i].typeId, expected[i].typeId);
            QCOMPARE(shares[i].type, expected[i].type);
            QCOMPARE(shares[i].cents, expected[i].cents);
            QCOMPARE(shares[i].share, expected[i].share);
        }
    }
    // Taxi and hotel. This makes sure the loop did not merely compare two empty lists.
    QCOMPARE(SpendingSummary::sharesOf(sums, QStringLiteral("USD")).size(), 2);
}

void tst_SpendingCharts::spendingChartsEqualTheReports()
{
    const std::unique_ptr<SpendingView> view = spendingView(QSize(400, 720));
    VelmoraDAO dao;
    const QString tripId = QString::number(m_tripId);
    QCOMPARE(sliceValues(view->chrtSpendingTypes, dao.getExpenseTypes()),
             summaryValues(dao.getTripExpenseSummaryPerCurrency(tripId)));

    // A bar a day of the trip, a gap on July 2, adding up to the Trip Expenses report's total.
    const QList<DaySpending> &days = view->chrtSpendingDays->days();
    QCOMPARE(days.size(), 4);
    QCOMPARE(days.first().day, QDate(2014, 7, 1));
    QBarSet *bars = view->chrtSpendingDays->bars();
    QCOMPARE(bars->count(), 4);
    // The day without spending keeps its place as a bar of 0; dropping it would shift the later
    // days onto wrong labels.
    QCOMPARE(bars->at(1), 0.0);
    QCOMPARE(bars->at(0), 145.69 + 28.14);
    // 173.83 + 0 + 30.57 + 131.10 = 335.50. The total comes from amounts that are already rounded,
    // so bars and report agree to the cent.
    double sum = 0;
    for (int i = 0; i < bars->count(); ++i)
        sum += bars->at(i);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblSpendingTotal"))->text(),
             QStringLiteral("Total: ") + NumberFormat::homeTotals(dao.getTripTotals(tripId)));
    QCOMPARE(dao.getTripTotals(tripId).home.first().amount, sum);
}

void tst_SpendingCharts::tapOnSliceOrBarListsItsExpenses()
{
    // Wide enough to show both charts at once, so the slice and then the bar can be tapped without
    // switching.
    const std::unique_ptr<SpendingView> view = spendingView(QSize(1280, 800));
    SpendingDonut *donut = view->chrtSpendingTypes;
    QPieSlice *food = nullptr;
    for (QPieSlice *slice : donut->series()->slices()) {
        if (donut->typeOf(slice) == FOOD)
            food = slice;
    }
    QVERIFY(food);
    QTest::mouseClick(donut->view()->viewport(), Qt::LeftButton, {}, onSlice(donut, food));
    auto *list = view->findChild<QListView *>(QStringLiteral("lstSpendingExpenses"));
    // Waits for the list to fill. Fondue and Rösti are the two food expenses.
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblSpendingPick"))->text(),
             QStringLiteral("Food and Drink: CAD ") + NumberFormat::amount(28.14 + 19.25));

    SpendingDayBars *days = view->chrtSpendingDays;
    // Index 3 is July 4, with one hotel night. The count going from 2 to 1 shows that the new pick
    // replaces the former one.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, onBar(days, 3));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    // value(2) gives an empty string if there are fewer than three lines, so a changed row layout
    // fails the comparison instead of reading out of range.
    QCOMPARE(list->model()->index(0, 0).data(RowRole::Lines).toStringList().value(2), QStringLiteral("July 4, 2014"));
}

// Dark or light, the charts take the colours the style gives their widgets.
void tst_SpendingCharts::chartsFollowTheDarkPalette()
{
    const std::unique_ptr<SpendingView> view = spendingView(QSize(400, 720));
    QCOMPARE(view->chrtSpendingDays->chart()->theme(), QChart::ChartThemeLight);
    // The style sheet belongs to the whole application and is put back below, so that later tests
    // start in the light palette.
    const QString light = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QWidget { color: #e8eaed; background: #202428; }"));
    QCoreApplication::processEvents();
    // The donut holds its chart view while the day bars are one themselves; the cast gives both
    // the same type for the list. The bars are hidden at phone size and must still follow the
    // palette.
    for (QChartView *chart : {view->chrtSpendingTypes->view(), static_cast<QChartView *>(view->chrtSpendingDays)}) {
        QCOMPARE(chart->chart()->theme(), QChart::ChartThemeDark);
        QCOMPARE(chart->chart()->titleBrush().color(), QColor(0xe8eaed));
    }
    QCOMPARE(view->chrtSpendingDays->chart()->axes().first()->labelsColor(), QColor(0xe8eaed));
    qApp->setStyleSheet(light);
    QCoreApplication::processEvents();
    QCOMPARE(view->chrtSpendingDays->chart()->theme(), QChart::ChartThemeLight);
}

void tst_SpendingCharts::tabletPutsChartsSideBySide()
{
    const std::unique_ptr<SpendingView> phone = spendingView(QSize(400, 720));
    QVERIFY(phone->chrtSpendingTypes->isVisible());
    QVERIFY(!phone->chrtSpendingDays->isVisible());
    // The button is waited for, since the narrow layout may settle only after the window is shown.
    QVERIFY(QTest::qWaitFor([&] { return phone->findChild<QWidget *>(QStringLiteral("btnByDay"))->isVisible(); }));
    QTest::mouseClick(phone->findChild<QWidget *>(QStringLiteral("btnByDay")), Qt::LeftButton);
    QVERIFY(phone->chrtSpendingDays->isVisible());
    QVERIFY(!phone->chrtSpendingTypes->isVisible());

    const std::unique_ptr<SpendingView> tablet = spendingView(QSize(1280, 800));
    QVERIFY(tablet->chrtSpendingTypes->isVisible() && tablet->chrtSpendingDays->isVisible());
    QCOMPARE(tablet->chrtSpendingTypes->y(), tablet->chrtSpendingDays->y());
    // The donut has to end before the bars begin: the same y alone would also hold for two charts
    // lying on top of each other.
    QVERIFY(tablet->chrtSpendingTypes->x() + tablet->chrtSpendingTypes->width() <= tablet->chrtSpendingDays->x());
    QVERIFY(!tablet->findChild<QWidget *>(QStringLiteral("btnByDay"))->isVisible());
}

// Spending converted into another home currency is never added to the trip's own.
void tst_SpendingCharts::eachCurrencyHasItsOwnCharts()
{
    VelmoraDAO dao;
    // 10 CHF at 1.1 is 11.00 USD, spent on July 2, the day without any CAD spending.
    StoreFixture::addExpense(dao, m_tripId, TAXI, QStringLiteral("July 2, 2014"), 10, QStringLiteral("CHF"),
                             QStringLiteral("USD"), 1.1, QStringLiteral("Paid from the US card"));
    const std::unique_ptr<SpendingView> view = spendingView(QSize(400, 720));
    auto *currencies = view->findChild<QComboBox *>(QStringLiteral("cmbCurrency"));
    QVERIFY(currencies->isVisible());
    QCOMPARE(currencies->count(), 2);
    QCOMPARE(view->currency(), QStringLiteral("CAD"));
    // The label lists both currencies side by side. One added sum of 346.50 would be the mistake
    // this guards against.
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblSpendingTotal"))->text(),
             QStringLiteral("Total: CAD ") + NumberFormat::amount(335.5) + QStringLiteral(" · USD ") + NumberFormat::amount(11));
    // Still 0 in the CAD chart, although the USD expense falls on this day. After the switch to
    // USD the same bar reads 11.
    QCOMPARE(view->chrtSpendingDays->bars()->at(1), 0.0);

    currencies->setCurrentText(QStringLiteral("USD"));
    QCOMPARE(view->currency(), QStringLiteral("USD"));
    QCOMPARE(view->chrtSpendingTypes->series()->count(), 1);
    QCOMPARE(view->chrtSpendingTypes->series()->slices().first()->value(), 11.0);
    QCOMPARE(view->chrtSpendingDays->bars()->at(1), 11.0);
    QCOMPARE(view->chrtSpendingDays->bars()->at(0), 0.0);
}

void tst_SpendingCharts::sliceTakesItsTypeIconColour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("iconColour");
    // The ground each seeded icon is drawn on.
    QTest::newRow("hotel") << HOTEL << QColor(0x3949ab);
    QTest::newRow("food") << FOOD << QColor(0xf4511e);
    QTest::newRow("taxi") << TAXI << QColor(0xf9a825);
}

// A slice and its legend's square are coloured as the type's icon in the expense list.
void tst_SpendingCharts::sliceTakesItsTypeIconColour()
{
    QFETCH(int, type);
    QFETCH(QColor, iconColour);
    const std::unique_ptr<SpendingView> view = spendingView(QSize(400, 720));
    SpendingDonut *donut = view->chrtSpendingTypes;
    QPieSlice *found = nullptr;
    for (QPieSlice *slice : donut->series()->slices()) {
        if (donut->typeOf(slice) == type)
            found = slice;
    }
    // Stops here if the type has no slice, before the pointer is used.
    QVERIFY(found);
    QCOMPARE(found->color(), iconColour);
    const QString legend = donut->findChild<QLabel *>(QStringLiteral("lblSpendingLegend"))->text();
    // name() gives the form "#3949ab", so the legend has to carry the colour in that spelling.
    QVERIFY2(legend.contains(iconColour.name()), qPrintable(legend));
}

void tst_SpendingCharts::dayLabelsAreNeverCut_data()
{
    QTest::addColumn<int>("days");
    // All lengths share one chart width of 380 pixels. At 90 days that is about 4 pixels a day
    // (380 / 90 = 4.2), far too little for a label on each.
    for (int days : {7, 12, 16, 17, 28, 29, 45, 90})
        QTest::newRow(qPrintable(QStringLiteral("%1 days").arg(days))) << days;
}

// On a phone every day label the chart shows is whole: a label cut to "..." tells nothing.
void tst_SpendingCharts::dayLabelsAreNeverCut()
{
    QFETCH(int, days);
    QList<DaySpending> spending;
    // Starting on December 1, the 45 and 90 day rows run into the next year. The second value
    // rises with the day, so no bar is empty.
    for (int i = 0; i < days; ++i)
        spending.append({QDate(2026, 12, 1).addDays(i), qint64(1000 + 37 * i)});
    SpendingDayBars bars;
    bars.resize(380, 320);
    bars.showDays(spending, QStringLiteral("CAD"));
    bars.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bars));
    // Drawing the widget once makes the chart lay out its axis, so the label texts read below are
    // the ones shown.
    bars.grab();
    QStringList cut;
    for (QGraphicsItem *item : bars.scene()->items()) {
        // Looks for both ways of writing a cut, the single ellipsis character and three dots.
        // Hidden labels are passed over, as leaving a label out is allowed.
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible()
                                                                   && (text->toPlainText().contains(QChar(0x2026)) || text->toPlainText().contains(QLatin1String("..."))))
            cut.append(text->toPlainText());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' '))));
}

VELMORA_TEST_MAIN(tst_SpendingCharts)
#include "tst_SpendingCharts.moc"
