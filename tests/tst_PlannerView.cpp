/*
 * Drives the planner screen as a user would, by taps, selectors and menus, against a real store
 * that starts empty for each test. The tests add trips and plans through the DAO, open a
 * PlannerView in a PlannerScreenDriver and compare the rows shown with the plans expected. They
 * follow the list through date and trip filters, clearing, row menus and deletion. The last ones
 * open the view for a single trip, pushed above another view, where going back and returning to
 * the screen matter. Reactivation is a step of its own, since the advice shown for an empty list
 * depends on the plans held at that moment.
 */
#include "platform/Clock.h"
#include "PlannerScreenDriver.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

using namespace PlannerData;

namespace {

// Compared as a whole, line breaks included, so a change to the wording on the screen has to be
// made here too.
const QString ADVICE = QStringLiteral("To create a Plan\nclick the plus icon\nat the bottom right.");

// PlannerView takes a whole trip record, while addTrip gives just an id. An id that is not in the
// store yields a default record, not an error.
AllTripDetails tripRecord(VelmoraDAO &dao, int id)
{
    for (const AllTripDetails &t : dao.getTrips()) {
        if (t.id == id)
            return t;
    }
    return {};
}

// True only for an open popup with this text and both of these colours, so another message cannot
// pass for the advice. With no popup open the null pointer ends the check.
bool adviceShown(const PlannerScreenDriver &screen)
{
    const Popup *popup = screen.openMessage();
    return popup && popup->message() == ADVICE && popup->startColor() == 0x666666
           && popup->endColor() == 0x333333;
}

} // namespace

// The plan list, its filters and the screen opened for one trip.
class tst_PlannerView : public QObject {
    Q_OBJECT
private slots:
    void init();

    void adviceFollowsTheListHeldAtActivation();
    void listKeepsTheStoreOrder();
    void rowsShowWhatWhenWhereAndTrip();
    void dateFilter_data();
    void dateFilter();
    void dateFilterResetsItsCaptions();
    void tripFilter();
    void clearShowsEveryPlanAndKeepsThePanelOpen();
    void daySelectorFollowsMonthAndYear_data();
    void daySelectorFollowsMonthAndYear();
    void rowMenuOffersEditAndDeleteOnly();
    void deleteWhileFilteredShowsEveryPlan();
    void defaultTripMode();
    void defaultTripOnATabletBackLeavesTheFormFirst();
    void defaultTripWithoutPlansAdvisesOnTheNextActivation();
    void defaultTripButtonAndLabelNameTheSameTrip();

private:
    // Paris and Rome with six plans over two years; rowTitles() of all plans in store order.
    void addTwoTrips();
    // Filled by addTwoTrips. The same test object runs every test, so a test that skips that call
    // would see ids from an earlier database.
    int m_paris = 0;
    int m_rome = 0;
};

void tst_PlannerView::init()
{
    TestEnvironment::freshDatabase();
}

// The plans overlap on purpose: March 5 occurs in two years, the 5th in both trips, and each year
// and each trip has three plans. Leaving out one part of a filter therefore changes the result.
// They are not added in the order the list shows.
void tst_PlannerView::addTwoTrips()
{
    VelmoraDAO dao;
    m_paris = addTrip(dao, QStringLiteral("Paris"));
    m_rome = addTrip(dao, QStringLiteral("Rome"));
    addPlan(dao, m_paris, "March", "5", "2012", "14", "30", "Louvre");
    addPlan(dao, m_paris, "March", "5", "2013", "09", "00", "Eiffel");
    addPlan(dao, m_rome, "March", "12", "2012", "10", "00", "Colosseum");
    addPlan(dao, m_rome, "April", "5", "2012", "08", "00", "Vatican");
    addPlan(dao, m_paris, "April", "20", "2013", "19", "00", "Opera");
    addPlan(dao, m_rome, "June", "5", "2013", "11", "15", "Forum");
}

void tst_PlannerView::adviceFollowsTheListHeldAtActivation()
{
    // The store is empty here, so the first activation already finds no plans.
    PlannerScreenDriver screen(new PlannerView);
    QVERIFY(adviceShown(screen));
    QVERIFY(screen.closeMessage());
    screen.reactivate();
    QVERIFY2(adviceShown(screen), "shown on every activation while there are no plans");
    QVERIFY(screen.closeMessage());

    // The plan is saved behind the screen's back. The advice goes by the list the screen holds, so
    // it still appears although the store now has a plan.
    VelmoraDAO dao;
    addPlan(dao, addTrip(dao, "Lisbon"), "May", "1", "2014", "10", "00", "Tram 28");
    screen.reactivate();
    QVERIFY2(adviceShown(screen), "the list held is still the empty one");
    QVERIFY(screen.closeMessage());

    QVERIFY(screen.tap("btnFilter"));
    // Clear reads the plans again, which brings the new one into the list held and stops the
    // advice.
    QVERIFY(screen.tap("btnClear"));
    QCOMPARE(screen.rowTitles(), QStringList{"Tram 28"});
    screen.reactivate();
    QVERIFY(!screen.openMessage());

    // A filter that finds nothing brings the advice back although plans exist.
    QVERIFY(screen.tap("rdoDate"));
    // The one plan is from 2014, so this year leaves the held list empty.
    QVERIFY(screen.choose("btnYear", "2000"));
    QVERIFY(screen.tap("btnApply"));
    QVERIFY(screen.rows().isEmpty());
    screen.reactivate();
    QVERIFY(adviceShown(screen));
}

void tst_PlannerView::listKeepsTheStoreOrder()
{
    VelmoraDAO dao;
    const int trip = addTrip(dao, "Tour");
    // The plans go in mixed up. Every part sorts downwards: year first, then month, day and time.
    addPlan(dao, trip, "October", "1", "2013", "10", "00", "Oct");
    addPlan(dao, trip, "May", "31", "2012", "10", "00", "Day31");
    addPlan(dao, trip, "May", "1", "2011", "09", "00", "Nine");
    addPlan(dao, trip, "September", "1", "2013", "10", "00", "Sep");
    addPlan(dao, trip, "May", "9", "2012", "10", "00", "Day9");
    addPlan(dao, trip, "May", "1", "2011", "14", "00", "Fourteen");

    PlannerScreenDriver screen(new PlannerView);
    // Months sort by name and days by their characters, as the store compares texts.
    const QStringList expected = {"Sep", "Oct", "Day9", "Day31", "Fourteen", "Nine"};
    QCOMPARE(screen.rowTitles(), expected);
    // The store must give the same order, which shows that the screen does not sort the plans
    // again.
    QCOMPARE(whats(dao.getPlans()), expected);
}

void tst_PlannerView::rowsShowWhatWhenWhereAndTrip()
{
    VelmoraDAO dao;
    const int trip = addTrip(dao, "Paris");
    // plan_what is left empty, which is what makes the where move up to the title line.
    Plan plan;
    plan.trip_id = trip;
    plan.when_month = "March";
    plan.when_day = "5";
    plan.when_year = "2012";
    plan.when_hour = "14";
    plan.when_minute = "30";
    plan.plan_where = "Rue de Rivoli";
    plan.info = "Tickets at the desk\nbring ID";
    dao.createPlan(plan);

    PlannerScreenDriver screen(new PlannerView);
    // Without a what the row leads with the where; only the first line of the note shows.
    const QStringList expected = {"Rue de Rivoli", "March 5, 2012 14:30", "Rue de Rivoli",
                                  "Paris  \u00b7  Tickets at the desk"};
    // The four texts are title, time, place, and trip with note. The place stays on its own line
    // even when it also serves as the title.
    QCOMPARE(screen.rows().value(0), expected);
    QVERIFY(screen.planList()->visualRect(screen.planList()->model()->index(0, 0)).height() >= 44);
}

// An empty cell means that part is not chosen and does not limit the list. The parts that are
// chosen must all match: March with 5 drops Colosseum, which is on March 12.
void tst_PlannerView::dateFilter_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("month") << "March" << "" << "" << QStringList{"Eiffel", "Louvre", "Colosseum"};
    QTest::newRow("month, day") << "March" << "5" << "" << QStringList{"Eiffel", "Louvre"};
    QTest::newRow("month, year") << "March" << "" << "2012" << QStringList{"Louvre", "Colosseum"};
    QTest::newRow("month, day, year") << "March" << "5" << "2012" << QStringList{"Louvre"};
    QTest::newRow("day: the 5th of every month, year and trip")
        << "" << "5" << "" << QStringList{"Eiffel", "Forum", "Louvre", "Vatican"};
    QTest::newRow("day, year") << "" << "5" << "2013" << QStringList{"Eiffel", "Forum"};
    QTest::newRow("year") << "" << "" << "2012" << QStringList{"Louvre", "Colosseum", "Vatican"};
    QTest::newRow("nothing chosen leaves the list")
        << "" << "" << "" << QStringList{"Eiffel", "Forum", "Opera", "Louvre", "Colosseum", "Vatican"};
    QTest::newRow("no match") << "December" << "" << "" << QStringList{};
}

void tst_PlannerView::dateFilter()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QStringList, expected);
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    // The full list is checked first, so a later match comes from the filter and not from plans
    // that were missing all along.
    QCOMPARE(screen.rowTitles(),
             (QStringList{"Eiffel", "Forum", "Opera", "Louvre", "Colosseum", "Vatican"}));

    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.find("pnlFilter")->isVisible());
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.find("vgrpDate")->isVisible());
    QVERIFY(!screen.find("vgrpTrip")->isVisible());
    if (!month.isEmpty())
        QVERIFY(screen.choose("btnMonth", month));
    // Year before day, because the day selector lists the days of the month and year already
    // chosen.
    if (!year.isEmpty())
        QVERIFY(screen.choose("btnYear", year));
    if (!day.isEmpty())
        QVERIFY(screen.choose("btnDay", day));
    // A part not chosen keeps its placeholder as caption, and filtering must not take "Month" or
    // "Day" for a value.
    QCOMPARE(screen.text("btnMonth"), month.isEmpty() ? QStringLiteral("Month") : month);
    QCOMPARE(screen.text("btnDay"), day.isEmpty() ? QStringLiteral("Day") : day);
    QCOMPARE(screen.text("btnYear"), year.isEmpty() ? QStringLiteral("Year") : year);

    QVERIFY(screen.tap("btnApply"));
    QCOMPARE(screen.rowTitles(), expected);
    // The plans held must match the rows, since menus and later activations work from dsPlans.
    QCOMPARE(whats(screen.planner()->dsPlans), expected);
    QVERIFY(!screen.find("pnlFilter")->isVisible());
    // Even when nothing matches, applying opens no message; the advice waits for the next
    // activation.
    QVERIFY(!screen.openMessage());
}

void tst_PlannerView::dateFilterResetsItsCaptions()
{
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.choose("btnMonth", "April"));
    QVERIFY(screen.choose("btnDay", "5"));
    // Leaving date mode and coming back drops the choices made in it.
    QVERIFY(screen.tap("rdoTrip"));
    QVERIFY(screen.tap("rdoDate"));
    QCOMPARE(screen.text("btnMonth"), QStringLiteral("Month"));
    QCOMPARE(screen.text("btnDay"), QStringLiteral("Day"));
    // The field behind the caption goes back to the placeholder as well, not to an empty text.
    QCOMPARE(screen.planner()->sMonth, QStringLiteral("Month"));

    // The same choice again still becomes the caption.
    QVERIFY(screen.choose("btnMonth", "April"));
    QCOMPARE(screen.text("btnMonth"), QStringLiteral("April"));
    // A cancelled selector changes nothing.
    QVERIFY(screen.tap("btnYear"));
    // The selector's own button is clicked, so it closes without a row being picked.
    QTest::mouseClick(screen.openSelector()->findChild<QAbstractButton *>("btnCancel"), Qt::LeftButton);
    QVERIFY(!screen.openSelector());
    QCOMPARE(screen.text("btnYear"), QStringLiteral("Year"));
    QVERIFY(screen.tap("btnApply"));
    // Both April plans appear. Had the earlier day 5 survived the switch, Opera on April 20 would
    // be missing.
    QCOMPARE(screen.rowTitles(), (QStringList{"Opera", "Vatican"}));
}

void tst_PlannerView::tripFilter()
{
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoTrip"));
    QVERIFY(screen.find("vgrpTrip")->isVisible());
    QVERIFY(!screen.find("vgrpDate")->isVisible());
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Select a Trip"));

    // Applying with no trip chosen shows an empty list.
    QVERIFY(screen.tap("btnApply"));
    QVERIFY(screen.rows().isEmpty());

    // Applying closed the panel, so it has to be opened again. The trip mode is still on.
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("btnTrip"));
    QCOMPARE(screen.openSelector()->listTitle(), QStringLiteral("Select a Trip"));
    QCOMPARE(screen.selectorRows(), (QStringList{"Paris", "Rome"}));
    QVERIFY(screen.pick("Rome"));
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Rome"));
    // The button shows the name while this label carries the id of the same trip; the two must
    // change together.
    QCOMPARE(screen.text("lblTripID"), QString::number(m_rome));
    QVERIFY(screen.tap("btnApply"));
    QCOMPARE(screen.rowTitles(), (QStringList{"Forum", "Colosseum", "Vatican"}));
    // The fourth line of a row starts with the trip's name, so this checks the trip itself and not
    // just the titles.
    for (const QStringList &lines : screen.rows())
        QVERIFY(lines.value(3).startsWith("Rome"));
}

void tst_PlannerView::clearShowsEveryPlanAndKeepsThePanelOpen()
{
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.choose("btnYear", "2013"));
    QVERIFY(screen.tap("btnApply"));
    // Three of the six plans are from 2013, so the filter is known to be in force before Clear is
    // tried.
    QCOMPARE(screen.rows().size(), 3);

    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("btnClear"));
    QCOMPARE(screen.rows().size(), 6);
    QVERIFY(screen.find("pnlFilter")->isVisible());
    QVERIFY(!screen.find<QRadioButton>("rdoTrip")->isChecked());
    QVERIFY(!screen.find<QRadioButton>("rdoDate")->isChecked());
    QVERIFY(!screen.find("vgrpTrip")->isVisible());
    QVERIFY(!screen.find("vgrpDate")->isVisible());
    // Clear turns both modes off but leaves the chosen year in its caption. The year has no effect
    // while no mode is selected.
    QCOMPARE(screen.text("btnYear"), QStringLiteral("2013"));

    // With neither mode selected, apply leaves the list and closes the panel.
    QVERIFY(screen.tap("btnApply"));
    QCOMPARE(screen.rows().size(), 6);
    QVERIFY(!screen.find("pnlFilter")->isVisible());
}

void tst_PlannerView::daySelectorFollowsMonthAndYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("2012") << "2012" << 29;
    QTest::newRow("2013") << "2013" << 28;
    // Division by four is enough to tell leap years from 1901 to 2099. The year comes from Clock.
    QTest::newRow("no year: the current one") << "" << (Clock::today().year() % 4 == 0 ? 29 : 28);
}

void tst_PlannerView::daySelectorFollowsMonthAndYear()
{
    QFETCH(QString, year);
    QFETCH(int, days);
    PlannerScreenDriver screen(new PlannerView);
    // With no plans in the store the advice is open from the start and has to be closed before the
    // panel is used.
    QVERIFY(screen.closeMessage());
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.choose("btnMonth", "February"));
    if (!year.isEmpty())
        QVERIFY(screen.choose("btnYear", year));
    QVERIFY(screen.tap("btnDay"));
    QCOMPARE(screen.openSelector()->listTitle(), QStringLiteral("Select a Day"));
    const QStringList rows = screen.selectorRows();
    // The count together with the first and last rows shows that the list runs from 1 to the end
    // of February.
    QCOMPARE(rows.size(), days);
    QCOMPARE(rows.first(), QStringLiteral("1"));
    QCOMPARE(rows.last(), QString::number(days));
}

void tst_PlannerView::rowMenuOffersEditAndDeleteOnly()
{
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    // Row 2 counts from zero: after Eiffel and Forum it is Opera.
    screen.tapRowMenu(2);
    Options *menu = screen.openMenu();
    QVERIFY(menu);
    QVERIFY2(!screen.find("pnlAddPlan")->isVisible(), "the icon tap does not open the row");
    QCOMPARE(menu->source(), QStringLiteral("plans"));
    // For a menu opened from the plans, tripId() carries the id of the plan, not of its trip.
    QCOMPARE(menu->tripId(), screen.planner()->dsPlans.at(2).id);
    QVERIFY(!menu->findChild<QWidget *>("optViewExp")->isVisible());
    QVERIFY(!menu->findChild<QWidget *>("optViewPlan")->isVisible());

    QVERIFY(screen.chooseOption("optEdit"));
    QVERIFY(screen.find("pnlAddPlan")->isVisible());
    QCOMPARE(screen.text("txtWhat"), QStringLiteral("Opera"));
    // The form must hold the id of the chosen plan, not just its text.
    QCOMPARE(screen.text("lblPlanID"), QString::number(screen.planner()->dsPlans.at(2).id));

    // Closing the menu changes nothing.
    QVERIFY(screen.tap("btnBack1"));
    screen.tapRowMenu(0);
    QTest::mouseClick(screen.openMenu()->findChild<QAbstractButton *>("btnClose"), Qt::LeftButton);
    QVERIFY(!screen.openMenu());
    QVERIFY(screen.find("pnlPlans")->isVisible());
    QCOMPARE(screen.rows().size(), 6);
}

void tst_PlannerView::deleteWhileFilteredShowsEveryPlan()
{
    addTwoTrips();
    PlannerScreenDriver screen(new PlannerView);
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoTrip"));
    QVERIFY(screen.choose("btnTrip", "Rome"));
    QVERIFY(screen.tap("btnApply"));
    QCOMPARE(screen.rowTitles(), (QStringList{"Forum", "Colosseum", "Vatican"}));

    // Cancelled: nothing deleted.
    screen.tapRowMenu(1);
    QVERIFY(screen.chooseOption("optDelete"));
    Confirm *confirm = screen.openConfirm();
    QVERIFY(confirm);
    QCOMPARE(confirm->title(), QStringLiteral("Delete Plan"));
    QCOMPARE(confirm->message(), QStringLiteral("Are you sure you want to\ndelete this plan?"));
    QVERIFY(!confirm->prompt());
    QVERIFY(screen.answer(false));
    // Answering no also leaves the filter in place: still three rows, not six.
    QCOMPARE(screen.rows().size(), 3);

    screen.tapRowMenu(1);
    QVERIFY(screen.chooseOption("optDelete"));
    QVERIFY(screen.answer(true));
    // After the deletion the list holds the plans of both trips again, without Colosseum. The Rome
    // filter does not survive it.
    const QStringList remaining = {"Eiffel", "Forum", "Opera", "Louvre", "Vatican"};
    QCOMPARE(screen.rowTitles(), remaining);
    VelmoraDAO dao;
    // Read through a separate DAO, so the plan has to be gone from the store and not just from the
    // screen.
    QCOMPARE(whats(dao.getPlans()), remaining);
}

void tst_PlannerView::defaultTripMode()
{
    addTwoTrips();
    VelmoraDAO dao;
    // The planner is pushed above this view so that Back has somewhere to lead. The pointer is
    // kept to compare with the top view at the end.
    auto *trips = new TabView(QStringLiteral("Expenses"), {});
    PlannerScreenDriver screen(trips);
    screen.navigator()->pushView(new PlannerView(tripRecord(dao, m_rome)));
    PlannerView *planner = screen.planner();
    QVERIFY(planner);
    // Opening the view with a trip record turns this mode on; the list, the trip button and the id
    // label then start out on Rome without a tap.
    QVERIFY(planner->setDef);
    QVERIFY(!screen.openMessage());
    QCOMPARE(screen.rowTitles(), (QStringList{"Forum", "Colosseum", "Vatican"}));
    QVERIFY(screen.find<QRadioButton>("rdoTrip")->isChecked());
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Rome"));
    QCOMPARE(screen.text("lblTripID"), QString::number(m_rome));
    QVERIFY(screen.find("btnBack0")->isVisible());

    // Every activation re-selects the trip and reloads its plans.
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.choose("btnYear", "2013"));
    QVERIFY(screen.tap("btnApply"));
    // The date filter is not tied to the trip the screen was opened for: 2013 gives Eiffel, Forum
    // and Opera, from both trips.
    QCOMPARE(screen.rows().size(), 3);
    screen.reactivate();
    QCOMPARE(screen.rowTitles(), (QStringList{"Forum", "Colosseum", "Vatican"}));
    QVERIFY(screen.find<QRadioButton>("rdoTrip")->isChecked());
    // isHidden() asks about the group itself, while isVisible() would also be false because of a
    // closed parent. The filter panel was closed by Apply.
    QVERIFY(!screen.find("vgrpTrip")->isHidden());
    QVERIFY(screen.find("vgrpDate")->isHidden());

    QVERIFY(screen.tap("btnBack0"));
    // Deferred deletions normally wait for the event loop. Sending them now lets a popped view be
    // gone before the stack is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(screen.navigator()->depth(), 1);
    QCOMPARE(screen.navigator()->topView(), trips);

    // The Planner tab's own screen offers no way back.
    PlannerScreenDriver tab(new PlannerView);
    QVERIFY(!tab.find("btnBack0")->isVisible());
}

// Beside the plans, the form's Back goes before the list's, which would leave the screen.
void tst_PlannerView::defaultTripOnATabletBackLeavesTheFormFirst()
{
    addTwoTrips();
    VelmoraDAO dao;
    PlannerScreenDriver screen(new TabView(QStringLiteral("Expenses"), {}));
    screen.navigator()->pushView(new PlannerView(tripRecord(dao, m_rome)));
    // At this width the form opens beside the list, so both Back buttons can be on the screen at
    // once.
    screen.window()->resize(1280, 800);
    // A window may take its new size later than the call, so the width is polled before the row is
    // tapped.
    QTRY_COMPARE(screen.window()->width(), 1280);
    QVERIFY(screen.tapRow(0));
    QVERIFY(screen.find("pnlAddPlan")->isVisible());
    QVERIFY(screen.find("btnBack0")->isVisible());
    QTest::keyClick(screen.planner(), Qt::Key_Back);
    // Two views on the stack means the planner was not left: the key closed the form and nothing
    // more.
    QCOMPARE(screen.navigator()->depth(), 2);
    QVERIFY(!screen.find("pnlAddPlan")->isVisible());
}

void tst_PlannerView::defaultTripWithoutPlansAdvisesOnTheNextActivation()
{
    addTwoTrips();
    VelmoraDAO dao;
    // This trip has no plans, but the store has six from the others. That difference is what the
    // two activations below show.
    const int empty = addTrip(dao, "Vienna");
    PlannerScreenDriver screen(new TabView(QStringLiteral("Expenses"), {}));
    screen.navigator()->pushView(new PlannerView(tripRecord(dao, empty)));
    QVERIFY2(!screen.openMessage(), "the list held at the first activation has every plan");
    // No message although the list is empty: the advice was decided before the trip's own plans
    // were loaded.
    QVERIFY(screen.rows().isEmpty());
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Vienna"));
    QVERIFY(screen.find("btnBack0")->isVisible());

    // This time the list held is Vienna's empty one, so the advice appears.
    screen.reactivate();
    QVERIFY(adviceShown(screen));
}

void tst_PlannerView::defaultTripButtonAndLabelNameTheSameTrip()
{
    addTwoTrips();
    VelmoraDAO dao;
    PlannerScreenDriver screen(new TabView(QStringLiteral("Expenses"), {}));
    screen.navigator()->pushView(new PlannerView(tripRecord(dao, m_rome)));
    QVERIFY(screen.tap("btnFilter"));
    QVERIFY(screen.tap("rdoTrip"));
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Rome"));
    QCOMPARE(screen.text("lblTripID"), QString::number(m_rome));

    // The screen was opened for Rome, but the user may pick another trip while staying on it.
    QVERIFY(screen.choose("btnTrip", "Paris"));
    // Switching modes back and forth keeps the chosen trip, whereas the date captions are reset by
    // the same move. If only the button or only the label kept it, the name shown and the plans
    // listed would belong to different trips.
    QVERIFY(screen.tap("rdoDate"));
    QVERIFY(screen.tap("rdoTrip"));
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Paris"));
    QCOMPARE(screen.text("lblTripID"), QString::number(m_paris));
    QVERIFY(screen.tap("btnApply"));
    // The rows confirm that the filter uses the trip named on the button, Paris, and not the one
    // the screen was opened with.
    QCOMPARE(screen.rowTitles(), (QStringList{"Eiffel", "Opera", "Louvre"}));

    // Returning to the screen brings both back to the trip it was opened for.
    screen.reactivate();
    QCOMPARE(screen.text("btnTrip"), QStringLiteral("Rome"));
    QCOMPARE(screen.text("lblTripID"), QString::number(m_rome));
    QCOMPARE(screen.rowTitles(), (QStringList{"Forum", "Colosseum", "Vatican"}));
}

VELMORA_TEST_MAIN(tst_PlannerView)
#include "tst_PlannerView.moc"
