/*
 * Drives a PlannerView through taps, picks and typing, then checks both what the form shows and
 * what the database holds. Each test begins with a fresh database holding the trips Paris and Rome
 * and one plan, "Forum", so plan counts such as 1 or 2 are reckoned from that seed. Stored values
 * are read through a VelmoraDAO of the test's own, so a match proves that the view saved them and
 * did not merely display them. A test that adds rows behind the view's back has to build its
 * screen again to see them.
 */
#include "PlannerScreenDriver.h"
#include "TestEnvironment.h"

#include "views/common/WideLayout.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace PlannerData;

namespace {

// Compared in full with the popup's text, so rewording the message in the view means changing it
// here too.
const QString REQUIRED = QStringLiteral("A Trip, When and Where is required.");

// Local time, because these values are compared with the picker's date and the view's `when`.
// QDateTime compares instants, so the same figures in UTC would differ wherever the zone has an
// offset.
QDateTime at(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// The expected lists use this order too: month, day, year, hour, minute. The values are strings,
// so "09" and "9" count as different.
QStringList parts(const Plan &p)
{
    return {p.when_month, p.when_day, p.when_year, p.when_hour, p.when_minute};
}

} // namespace

// The plan form: choosing trip and time, the date-and-time text, saving, editing and going back.
class tst_PlannerViewForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addOpensAnEmptyForm();
    void dateAndTimeText_data();
    void dateAndTimeText();
    void cancelledPickerKeepsTheTime();
    void requiredFields_data();
    void requiredFields();
    void textsAreStoredAsTyped();
    void editingKeepsTheIdentifier();
    void editingKeepsTheTripOfASharedTitle();
    void savingAfterAFilterShowsEveryPlan();
    void backDiscardsWithoutAsking();
    void planDeletedElsewhereCannotBeEdited();
    void tabletKeepsThePlansBesideTheForm();

private:
    // Types a plan into the open form: trip, a time picked from `when`, and the texts.
    void fillForm(const QString &trip, const QDateTime &when, const QString &what, const QString &where);

    // Belongs to one test: init() makes it and cleanup() destroys it. A test may replace it to get
    // a view built on newer rows.
    std::unique_ptr<PlannerScreenDriver> m_screen;
    // The ids let a test read the plans of one trip without relying on its title.
    int m_paris = 0;
    int m_rome = 0;
};

// The view is built last, so the trips and the plan exist when it is constructed. Paris has no
// plan here, which is why getTripPlans(m_paris) later returns just what a test has saved.
void tst_PlannerViewForm::init()
{
    TestEnvironment::freshDatabase();
    VelmoraDAO dao;
    m_paris = addTrip(dao, "Paris");
    m_rome = addTrip(dao, "Rome");
    addPlan(dao, m_rome, "June", "5", "2013", "11", "15", "Forum");
    m_screen = std::make_unique<PlannerScreenDriver>(new PlannerView);
}

void tst_PlannerViewForm::cleanup()
{
    // Without this the old view would still be alive while the next init() replaces the database,
    // since m_screen is assigned only after that.
    m_screen.reset();
}

void tst_PlannerViewForm::fillForm(const QString &trip, const QDateTime &when, const QString &what,
                                   const QString &where)
{
    PlannerScreenDriver &s = *m_screen;
    // An empty trip or an invalid time leaves its control untouched, which is how requiredFields()
    // gets its incomplete forms. A failed QVERIFY leaves this helper only; the caller runs on with
    // the test already marked as failed.
    if (!trip.isEmpty())
        QVERIFY(s.choose("btnATrip", trip));
    if (when.isValid()) {
        // On a new plan the picker opens at the view's `when`, so setting that first and accepting
        // at once picks exactly this time without any steps.
        s.planner()->when = when;
        QVERIFY(s.tap("txtWhen"));
        QVERIFY(s.tapInPicker("btnAccept"));
    }
    s.type("txtWhat", what);
    s.type("txtWhere", where);
}

void tst_PlannerViewForm::addOpensAnEmptyForm()
{
    PlannerScreenDriver &s = *m_screen;
    QVERIFY(s.tap("btnAddPlan"));
    QVERIFY(s.find("pnlAddPlan")->isVisible());
    QVERIFY(!s.find("pnlPlans")->isVisible());
    // lblPlanID matters as much as the visible fields: while editing it holds the plan's id, so it
    // must be empty for a new plan. QVERIFY2 names the field that was not empty.
    for (const char *name : {"btnATrip", "txtWhen", "txtWhat", "txtWhere", "lblPlanID"})
        QVERIFY2(s.text(name).isEmpty(), name);
    QVERIFY(s.find<QPlainTextEdit>("txtInfo")->toPlainText().isEmpty());

    QVERIFY(s.tap("btnATrip"));
    QCOMPARE(s.openSelector()->listType(), QStringLiteral("atrip"));
    QCOMPARE(s.openSelector()->listTitle(), QStringLiteral("Select a Trip"));
    // Both trips are offered, Paris without a plan as well as Rome with one.
    QCOMPARE(s.selectorRows(), (QStringList{"Paris", "Rome"}));
    QVERIFY(s.pick("Rome"));
    QCOMPARE(s.text("btnATrip"), QStringLiteral("Rome"));
    // The button shows a title, which two trips may share, so the id held beside it is checked
    // too.
    QCOMPARE(s.planner()->aTripID, QString::number(m_rome));

    // The calendar icon opens the same picker, with the time shown.
    QVERIFY(s.tap("btnWhenCalendar"));
    QVERIFY(s.openPicker());
    QVERIFY(s.openPicker()->showTime());
}

// Each row takes one step in the picker, so the expected text can come only from the picked time
// and not from the starting one.
void tst_PlannerViewForm::dateAndTimeText_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("afternoon") << at(2012, 3, 5, 14, 29) << "btnIncMin" << "March 5, 2012 14:30"
                               << QStringList{"March", "5", "2012", "14", "30"};
    // Hour and minute are padded but the day is not: 9:04 plus one minute gives "09" and "05"
    // beside a day of "1".
    QTest::newRow("two-digit morning hour and minute, no leading zero on the day")
        << at(2013, 1, 1, 9, 4) << "btnIncMin" << "January 1, 2013 09:05"
        << QStringList{"January", "1", "2013", "09", "05"};
    // One minute after 23:59 on December 31 changes all five stored parts at once.
    QTest::newRow("midnight carried into the new year")
        << at(2013, 12, 31, 23, 59) << "btnIncMin" << "January 1, 2014 00:00"
        << QStringList{"January", "1", "2014", "00", "00"};
    QTest::newRow("longest month name, two-digit day")
        << at(2012, 9, 29, 12, 0) << "btnIncDay" << "September 30, 2012 12:00"
        << QStringList{"September", "30", "2012", "12", "00"};
}

void tst_PlannerViewForm::dateAndTimeText()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, step);
    QFETCH(QString, text);
    QFETCH(QStringList, stored);
    PlannerScreenDriver &s = *m_screen;

    QVERIFY(s.tap("btnAddPlan"));
    QVERIFY(s.choose("btnATrip", "Paris"));
    // Must be set before the picker opens, since the picker starts from it; the check on
    // currentDate() confirms that before any step is taken.
    s.planner()->when = start;
    QVERIFY(s.tap("txtWhen"));
    QCOMPARE(s.openPicker()->currentDate(), start);
    QVERIFY(s.tapInPicker(step));
    QVERIFY(s.tapInPicker("btnAccept"));
    QCOMPARE(s.text("txtWhen"), text);
    s.type("txtWhat", "Walk");
    s.type("txtWhere", "Old town");
    QVERIFY(s.tap("btnSave1"));
    // No popup and a return to the list mark a save that went through; requiredFields() covers the
    // refused one.
    QVERIFY(!s.openMessage());
    QVERIFY(s.find("pnlPlans")->isVisible());

    VelmoraDAO dao;
    const QList<Plan> plans = dao.getTripPlans(m_paris);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(parts(plans.first()), stored);

    // Editing shows the same text again; saving it unchanged stores the same five values.
    const int row = int(s.rowTitles().indexOf("Walk"));
    // The list also holds Forum, hence the lookup by title. The list and the form must word the
    // time alike.
    QCOMPARE(s.rows().at(row).value(1), text);
    s.tapRow(row);
    QVERIFY(s.find("pnlAddPlan")->isVisible());
    QCOMPARE(s.text("txtWhen"), text);
    QCOMPARE(s.text("btnATrip"), QStringLiteral("Paris"));
    QVERIFY(s.tap("btnSave1"));
    const QList<Plan> again = dao.getTripPlans(m_paris);
    QCOMPARE(again.size(), 1);
    QCOMPARE(parts(again.first()), stored);
    // The same id shows that the second save updated the row and did not replace it with a new
    // one.
    QCOMPARE(again.first().id, plans.first().id);
}

void tst_PlannerViewForm::cancelledPickerKeepsTheTime()
{
    PlannerScreenDriver &s = *m_screen;
    QVERIFY(s.tap("btnAddPlan"));
    const QDateTime start = at(2012, 3, 5, 14, 30);
    s.planner()->when = start;
    QVERIFY(s.tap("txtWhen"));
    // The step moves the picker to 15:30, so a cancel that still wrote its time back would show in
    // `when`.
    QVERIFY(s.tapInPicker("btnIncHour"));
    QVERIFY(s.tapInPicker("btnCancel"));
    QVERIFY(s.text("txtWhen").isEmpty());
    QCOMPARE(s.planner()->when, start);
}

// Each row leaves out at least one of trip, time and place. The what text is filled in every time,
// as the message does not ask for it.
void tst_PlannerViewForm::requiredFields_data()
{
    QTest::addColumn<QString>("trip");
    QTest::addColumn<bool>("pickWhen");
    QTest::addColumn<QString>("where");

    QTest::newRow("no when") << "Paris" << false << "Louvre";
    QTest::newRow("no where") << "Paris" << true << "";
    QTest::newRow("no trip") << "" << true << "Louvre";
    QTest::newRow("nothing") << "" << false << "";
}

void tst_PlannerViewForm::requiredFields()
{
    QFETCH(QString, trip);
    QFETCH(bool, pickWhen);
    QFETCH(QString, where);
    PlannerScreenDriver &s = *m_screen;

    QVERIFY(s.tap("btnAddPlan"));
    fillForm(trip, pickWhen ? at(2012, 3, 5, 14, 30) : QDateTime(), "Museum", where);
    QVERIFY(s.tap("btnSave1"));

    Popup *message = s.openMessage();
    QVERIFY(message);
    QCOMPARE(message->message(), REQUIRED);
    QCOMPARE(message->startColor(), 0xFF0000u);
    QCOMPARE(message->endColor(), 0x990000u);
    QCOMPARE(s.planner()->selectedMenu, QStringLiteral("alertPopup"));
    // Nothing stored and nothing typed lost.
    VelmoraDAO dao;
    // The one plan is Forum from init(), so the refused save added nothing.
    QCOMPARE(dao.getPlans().size(), 1);
    QVERIFY(s.find("pnlAddPlan")->isVisible());
    QCOMPARE(s.text("txtWhat"), QStringLiteral("Museum"));
    QCOMPARE(s.text("txtWhere"), where);
    QCOMPARE(s.text("btnATrip"), trip);
    QCOMPARE(s.text("txtWhen").isEmpty(), !pickWhen);
}

// The texts hold commas, colons and a line break, which a format that joins and splits fields
// could damage.
void tst_PlannerViewForm::textsAreStoredAsTyped()
{
    PlannerScreenDriver &s = *m_screen;
    QVERIFY(s.tap("btnAddPlan"));
    fillForm("Paris", at(2012, 3, 5, 14, 30), "Dinner, 8:00 sharp", "Rue Cler, 7e: corner");
    auto *info = s.find<QPlainTextEdit>("txtInfo");
    info->setFocus();
    QTest::keyClicks(info, "Table 4, booked: yes");
    // Return starts a new block in a QPlainTextEdit, and toPlainText() gives that as "\n", hence
    // the line break expected in the stored info.
    QTest::keyClick(info, Qt::Key_Return);
    QTest::keyClicks(info, "Bring cash");
    QVERIFY(s.tap("btnSave1"));

    VelmoraDAO dao;
    // value(0) returns a default Plan for an empty list, so a save that stored nothing ends in a
    // failed comparison and not in a crash.
    const Plan plan = dao.getTripPlans(m_paris).value(0);
    QCOMPARE(plan.plan_what, QStringLiteral("Dinner, 8:00 sharp"));
    QCOMPARE(plan.plan_where, QStringLiteral("Rue Cler, 7e: corner"));
    QCOMPARE(plan.info, QStringLiteral("Table 4, booked: yes\nBring cash"));
    QCOMPARE(parts(plan), (QStringList{"March", "5", "2012", "14", "30"}));
}

void tst_PlannerViewForm::editingKeepsTheIdentifier()
{
    PlannerScreenDriver &s = *m_screen;
    VelmoraDAO dao;
    const int id = dao.getPlans().first().id;

    // From the row menu's edit entry, changing only the trip.
    s.tapRowMenu(0);
    QVERIFY(s.chooseOption("optEdit"));
    QCOMPARE(s.text("lblPlanID"), QString::number(id));
    QCOMPARE(s.text("btnATrip"), QStringLiteral("Rome"));
    QCOMPARE(s.text("txtWhen"), QStringLiteral("June 5, 2013 11:15"));
    // The picker starts at the plan's own time, whatever was picked last: OK keeps it.
    QVERIFY(s.tap("txtWhen"));
    QCOMPARE(s.openPicker()->currentDate(), at(2013, 6, 5, 11, 15));
    QVERIFY(s.tapInPicker("btnAccept"));
    QVERIFY(s.choose("btnATrip", "Paris"));
    QVERIFY(s.tap("btnSave1"));

    const QList<Plan> plans = dao.getPlans();
    // One plan with the old id: moving it to another trip changed the row in place.
    QCOMPARE(plans.size(), 1);
    QCOMPARE(plans.first().id, id);
    QCOMPARE(plans.first().trip_title, QStringLiteral("Paris"));
    QCOMPARE(parts(plans.first()), (QStringList{"June", "5", "2013", "11", "15"}));
    QCOMPARE(s.rows().size(), 1);
    QVERIFY(s.rows().first().value(3).startsWith("Paris"));

    // Saving cleared the id: the next new plan is added, not written over this one.
    QVERIFY(s.tap("btnAddPlan"));
    QVERIFY(s.text("lblPlanID").isEmpty());
    fillForm("Rome", at(2013, 6, 6, 9, 0), "Pantheon", "Piazza della Rotonda");
    QVERIFY(s.tap("btnSave1"));
    // The edited Forum and the new Pantheon make two. Had the old id lingered, the count would
    // still be 1.
    QCOMPARE(dao.getPlans().size(), 2);
}

void tst_PlannerViewForm::editingKeepsTheTripOfASharedTitle()
{
    // Two trips to Lyon, years apart; the plan belongs to the one the store lists second.
    VelmoraDAO dao;
    addTrip(dao, "Lyon");
    addTrip(dao, "Lyon");
    // The order of listing is what counts: a lookup by title that stops at the first Lyon would
    // find index 0, so the plan is given to index 1.
    const int second = dao.getTrips().value(1).id;
    QCOMPARE(dao.getTrips().value(1).title, QStringLiteral("Lyon"));
    addPlan(dao, second, "May", "2", "2016", "19", "00", "Bouchon");
    // The view from init() was built before these rows existed. The reference is taken after this
    // line because the assignment destroys the old driver.
    m_screen = std::make_unique<PlannerScreenDriver>(new PlannerView);
    PlannerScreenDriver &s = *m_screen;

    const int row = s.rowTitles().indexOf(QStringLiteral("Bouchon"));
    QVERIFY(s.tapRow(row));
    QCOMPARE(s.text("btnATrip"), QStringLiteral("Lyon"));
    // The field already holds "Bouchon" and typing adds to its end, giving "Bouchon at eight".
    s.type("txtWhat", " at eight");
    QVERIFY(s.tap("btnSave1"));

    const QList<Plan> plans = dao.getTripPlans(second);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(plans.first().plan_what, QStringLiteral("Bouchon at eight"));
}

void tst_PlannerViewForm::savingAfterAFilterShowsEveryPlan()
{
    PlannerScreenDriver &s = *m_screen;
    QVERIFY(s.tap("btnFilter"));
    QVERIFY(s.tap("rdoDate"));
    QVERIFY(s.choose("btnYear", "2000"));
    QVERIFY(s.tap("btnApply"));
    // Forum is from 2013, so an empty list proves that the filter for 2000 is at work before the
    // save.
    QVERIFY(s.rows().isEmpty());

    QVERIFY(s.tap("btnAddPlan"));
    fillForm("Paris", at(2012, 3, 5, 14, 30), "Louvre", "Rue de Rivoli");
    QVERIFY(s.tap("btnSave1"));
    // Neither 2013 nor 2012 passes the filter for 2000, so seeing both plans means that saving
    // dropped it.
    QCOMPARE(s.rowTitles(), (QStringList{"Forum", "Louvre"}));
}

void tst_PlannerViewForm::backDiscardsWithoutAsking()
{
    PlannerScreenDriver &s = *m_screen;
    QVERIFY(s.tap("btnAddPlan"));
    fillForm("Paris", at(2012, 3, 5, 14, 30), "Louvre", "Rue de Rivoli");
    QVERIFY(s.tap("btnBack1"));
    QVERIFY(!s.openConfirm());
    QVERIFY(s.find("pnlPlans")->isVisible());
    VelmoraDAO dao;
    QCOMPARE(dao.getPlans().size(), 1);

    // The form is opened again because discarded texts could still sit in the hidden fields.
    QVERIFY(s.tap("btnAddPlan"));
    for (const char *name : {"btnATrip", "txtWhen", "txtWhat", "txtWhere"})
        QVERIFY2(s.text(name).isEmpty(), name);
    // The time picked last stays, so the picker starts from it.
    QCOMPARE(s.planner()->when, at(2012, 3, 5, 14, 30));
}

void tst_PlannerViewForm::planDeletedElsewhereCannotBeEdited()
{
    PlannerScreenDriver &s = *m_screen;
    VelmoraDAO dao;
    // Deleted through another DAO, so the view still lists the row. The tap must then end in a
    // message and an emptied list, not in a form.
    dao.deletePlan(dao.getPlans().first().id);
    s.tapRow(0);
    QVERIFY(s.openMessage());
    QVERIFY(s.find("pnlPlans")->isVisible());
    QVERIFY(s.rows().isEmpty());
}

void tst_PlannerViewForm::tabletKeepsThePlansBesideTheForm()
{
    PlannerScreenDriver &s = *m_screen;
    s.window()->resize(1280, 800);
    // A resize may take effect only after events are handled, so QTRY_COMPARE waits for it before
    // the layout is checked.
    QTRY_COMPARE(s.window()->width(), 1280);
    QVERIFY(s.tapRow(0));
    QVERIFY(s.find("pnlAddPlan")->isVisible());
    QVERIFY(s.find("pnlPlans")->isVisible());
    QVERIFY(s.find("txtWhat")->width() <= WideLayout::FORM_WIDTH);
    // Narrowed to a phone: the form alone, as before.
    s.window()->resize(400, 720);
    QTRY_COMPARE(s.window()->width(), 400);
    QVERIFY(s.find("pnlAddPlan")->isVisible());
    QVERIFY(!s.find("pnlPlans")->isVisible());
}

VELMORA_TEST_MAIN(tst_PlannerViewForm)
#include "tst_PlannerViewForm.moc"
