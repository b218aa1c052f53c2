/*
 * Opens the Expenses screen through an ExpensesScreenDriver, works its lists, forms and menus by
 * object name, and compares what the widgets show with what a test's own VelmoraDAO reads from the
 * store. Trips are mostly added before the driver is built, since a screen opened without one
 * starts with an advice message that has to be closed first. Slots ending in _data fill a table,
 * and the slot of the same name runs once for each row. init() and cleanup() surround each of
 * those runs, so neither stored trips nor Platform hooks pass from one to the next.
 */
#include "ExpensesScreenDriver.h"
#include "StoreFixture.h"

#include "backup/PhotoStore.h"
#include "backup/StoredPath.h"
#include "views/common/WideLayout.h"
#include "views/planner/PlannerView.h"
#include "views/common/TabNavigator.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"
#include "views/components/Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The trips list and the trip form of the Expenses screen, driven as a traveller does.
class tst_ExpensesViewTrips : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row, so a row that
    // saves or deletes a trip can't affect the next.
    void init();
    // This also runs after a failed check. QCOMPARE and QVERIFY return from the test at once, so
    // hooks reset at the end of a test body would stay set after a failure.
    void cleanup();

    // The slots run in the order declared here, found through the meta-object; a test left out of
    // this section would compile but not run.
    void adviceOnEveryActivationWithoutTrips();
    void saveRefusesMissingFields_data();
    void saveRefusesMissingFields();
    void addsTripWithDateCurrenciesAndPhoto();
    void editKeepsStoredDateAndId();
    void menuIconOpensOptionsNotExpenses();
    void rowTapOpensTripExpenses();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void tripsSharingATitleKeepTheirIds();
    void viewPlansPushesPlannerForTheTrip();
    void viewPlansOfAnotherTripShowsOnlyItsPlansAfresh();
    void lastTripDeletedStillOpensQuickAddOnce();
    void deletedTripStaysGoneOnReturn();
    void twinButtonsOnlyOnBB();
    void menuButtonOffersTheThreeItems();
    void emptyListsOfferTheirFirstStep();
    void keysSaveTheFormAndGoBack_data();
    void keysSaveTheFormAndGoBack();
    void controlsAreNamedByTheirCaptions();
    void formsOpenAtTheirTop();
    void keyboardOpensTheHighlightedRow_data();
    void keyboardOpensTheHighlightedRow();
    void tabletKeepsTheTripsBesideTheirExpenses_data();
    void tabletKeepsTheTripsBesideTheirExpenses();
    void tabletSpendingKeepsTheTripsAndMarksTheOpenOne();

private:
    // The text shown when there is no trip to work with, shared by the tests that expect it and by
    // those that must see it come back after a deletion.
    static const QString ADVICE;
};

// The line breaks are part of the comparison: a blank line follows the first sentence, and the
// instruction is split over three lines.
const QString tst_ExpensesViewTrips::ADVICE =
    QStringLiteral("Start by creating a Trip.\n\nClick the menu button\non your device\nand choose Add Trip.");

void tst_ExpensesViewTrips::init()
{
    // Tests count trips and take getTrips().first() as their own, which holds only if the store
    // starts out empty.
    TestEnvironment::freshDatabase();
}

void tst_ExpensesViewTrips::cleanup()
{
    // The chooser set by addsTripWithDateCurrenciesAndPhoto() captures that test's locals by
    // reference, so it must not stay installed once the test has returned.
    Platform::setFileChooser({});
    // A version string left from twinButtonsOnlyOnBB() would decide which buttons the following
    // tests see.
    Platform::setVersionStringProvider({});
}

// Reaches the advice in four ways: opening the screen, the menu entry, addExpense() and
// reactivation. The message is closed, and the closing checked, between them, so each comparison
// sees a new message and not the one before.
void tst_ExpensesViewTrips::adviceOnEveryActivationWithoutTrips()
{
    ExpensesScreenDriver screen;
    QCOMPARE(screen.message(), ADVICE);
    // Advice goes from grey to darker grey; the refusal in saveRefusesMissingFields() uses reds,
    // so the colours show which kind of message came up.
    QCOMPARE(screen.view()->alertPopup->startColor(), 0x666666u);
    QCOMPARE(screen.view()->alertPopup->endColor(), 0x333333u);
    QVERIFY(screen.closeMessage());

    screen.menu(QStringLiteral("mnuAddExp"));
    QCOMPARE(screen.message(), ADVICE);
    // Without a trip there is nothing to book an expense on, so the request must leave the
    // traveller on the trips panel.
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    QVERIFY(screen.closeMessage());

    // Called on the view itself, so the check for trips has to sit in addExpense() or below it and
    // not just in the menu's handling.
    screen.view()->addExpense();
    QCOMPARE(screen.message(), ADVICE);
    QVERIFY(screen.closeMessage());

    screen.reactivate();
    QCOMPARE(screen.message(), ADVICE);
}

// Each row leaves exactly one of the three required fields empty, so a field dropped from the
// check makes its own row fail and no other.
void tst_ExpensesViewTrips::saveRefusesMissingFields_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("foreign");
    QTest::newRow("no title") << "" << "CAD - Canada Dollars" << "EUR - Euro";
    QTest::newRow("no home currency") << "Lisbon" << "" << "EUR - Euro";
    QTest::newRow("no foreign currency") << "Lisbon" << "CAD - Canada Dollars" << "";
}

// Fills in the form except for the row's empty field, then checks three things: the refusal is
// shown, the form is left as it was, and nothing is stored.
void tst_ExpensesViewTrips::saveRefusesMissingFields()
{
    QFETCH(QString, title);
    QFETCH(QString, home);
    QFETCH(QString, foreign);
    ExpensesScreenDriver screen;
    // The store is empty, so the advice is open at this point. Its result isn't checked here
    // because the advice has a test of its own.
    screen.closeMessage();
    screen.menu(QStringLiteral("mnuAdd"));
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    screen.type(QStringLiteral("txtTitle"), title);
    // For an empty value the currency list isn't opened at all. The later comparison with the
    // empty string then also proves that the form doesn't fill in a currency by itself.
    if (!home.isEmpty())
        QVERIFY(screen.choose(QStringLiteral("txtHomeCurr"), home));
    if (!foreign.isEmpty())
        QVERIFY(screen.choose(QStringLiteral("txtTripCurr"), foreign));

    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.message(), QStringLiteral("A Title, Home Currency and\nForeign Currency is required."));
    QCOMPARE(screen.view()->alertPopup->startColor(), 0xFF0000u);
    QCOMPARE(screen.view()->alertPopup->endColor(), 0x990000u);
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    // What the traveller had entered must survive the refusal, so that only the missing field is
    // left to fill in.
    QCOMPARE(screen.text(QStringLiteral("txtTitle")), title);
    QCOMPARE(screen.text(QStringLiteral("txtHomeCurr")), home);
    QCOMPARE(screen.text(QStringLiteral("txtTripCurr")), foreign);
    // Staying on the form doesn't prove that nothing was written, so the store is asked
    // separately.
    VelmoraDAO dao;
    QVERIFY(dao.getTrips().isEmpty());
}

// Follows one trip from the empty form to the store: date picker, both currencies, photo, save.
// Each value is compared first in the form and then in the stored record.
void tst_ExpensesViewTrips::addsTripWithDateCurrenciesAndPhoto()
{
    // The folder and the picture in it are deleted when the test returns; the screen must work
    // from its own copy.
    QTemporaryDir pictures;
    const QString photo = pictures.filePath(QStringLiteral("lisbon.png"));
    // A real picture is needed, since the form has to decode it for the preview checked further
    // down.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(photo));
    QStringList asked;
    // Takes the place of the file dialog and answers with the picture at once. Each call appends
    // three strings, so the comparison with exactly three further down also shows that the chooser
    // was asked only once.
    Platform::setFileChooser([&](QWidget *, const QString &prompt, const QString &filter, const QStringList &patterns) {
        asked << prompt << filter << patterns.join(QLatin1Char(';'));
        return photo;
    });

    ExpensesScreenDriver screen;
    screen.closeMessage();
    screen.menu(QStringLiteral("mnuAdd"));
    screen.type(QStringLiteral("txtTitle"), QStringLiteral("Lisbon"));
    screen.find<QPlainTextEdit>(QStringLiteral("txtDesc"))->setPlainText(QStringLiteral("Tiles and trams"));
    QVERIFY(screen.tap(QStringLiteral("txtTripDate")));
    QVERIFY(screen.openPicker());
    // A trip has a date but no time of day, so the picker must come up without its time part.
    QCOMPARE(screen.openPicker()->showTime(), false);
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    // The expected text is made from the view's own tripdate with the shared formatter, so the
    // test depends neither on today's date nor on a fixed date format.
    QCOMPARE(screen.text(QStringLiteral("txtTripDate")), ViewHelpers::formatDateText(screen.view()->tripdate));
    QVERIFY(screen.choose(QStringLiteral("txtHomeCurr"), QStringLiteral("CAD - Canada Dollars")));
    QVERIFY(screen.choose(QStringLiteral("txtTripCurr"), QStringLiteral("EUR - Euro")));
    QVERIFY(screen.tap(QStringLiteral("btnSelectPhoto")));
    QCOMPARE(asked, (QStringList{QStringLiteral("Please select a photo..."), QStringLiteral("Images"),
                                 QStringLiteral("*.jpg;*.jpeg;*.png;*.JPG;*.PNG")}));
    // The photo is kept as a copy in the data folder, stored as "file:///" + its native path.
    const QString kept = screen.text(QStringLiteral("lblTripPhotoPath"));
    // The slash after the folder matters: without it a neighbouring folder whose name merely
    // begins the same way would pass too.
    QVERIFY2(kept.startsWith(QStringLiteral("file:///") + PhotoStore::folder() + QLatin1Char('/')), qPrintable(kept));
    QFile copy(StoredPath::localFile(kept));
    QFile original(photo);
    QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // Equal bytes show that the picture was copied as it is and not decoded and saved again.
    QCOMPARE(copy.readAll(), original.readAll());
    QVERIFY(!screen.find<QLabel>(QStringLiteral("addTripPhoto"))->pixmap().isNull());

    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), QStringList{QStringLiteral("Lisbon")});
    VelmoraDAO dao;
    // The id is taken from the list and the trip fetched again by it, which covers both ways of
    // reading. The list can't be empty here, as the row was just seen on the screen.
    const QList<Trips> stored = dao.getTrip(QString::number(dao.getTrips().first().id));
    // The form shows "CAD - Canada Dollars" but only the code "CAD" is stored;
    // editKeepsStoredDateAndId() covers the way back from code to full caption.
    QCOMPARE(stored.first().homeCurrency, QStringLiteral("CAD"));
    QCOMPARE(stored.first().tripCurrency, QStringLiteral("EUR"));
    QCOMPARE(stored.first().description, QStringLiteral("Tiles and trams"));
    QCOMPARE(stored.first().tripDate, ViewHelpers::formatDateText(screen.view()->tripdate));
    // The record must point to the kept copy. The path of the chosen picture would lead nowhere
    // once that picture is moved or deleted.
    QCOMPARE(stored.first().tripPhoto, kept);
    // The form is empty for the next trip.
    screen.menu(QStringLiteral("mnuAdd"));
    QCOMPARE(screen.text(QStringLiteral("txtTitle")), QString());
    QCOMPARE(screen.text(QStringLiteral("lblTripPhotoPath")), QString());
}

// Edits the second of two trips and checks that the form loads its values and that saving changes
// that same record.
void tst_ExpensesViewTrips::editKeepsStoredDateAndId()
{
    VelmoraDAO dao;
    // Athens comes first so that the edited trip is in row 1; a form that loaded the first trip
    // regardless of the row would be noticed.
    ExpensesData::addTrip(dao, QStringLiteral("Athens"));
    // The fixed past date can't be mistaken for today's, so a form that replaced the stored date
    // with the current one would fail.
    const int id = ExpensesData::addTrip(dao, QStringLiteral("Berlin"), QStringLiteral("EUR"), QStringLiteral("EUR"),
                                         QStringLiteral("July 14, 2019"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 1, Options::OPT_EDIT));
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    QCOMPARE(screen.text(QStringLiteral("edtTripID")), QString::number(id));
    QCOMPARE(screen.text(QStringLiteral("txtTitle")), QStringLiteral("Berlin"));
    QCOMPARE(screen.text(QStringLiteral("txtTripDate")), QStringLiteral("July 14, 2019"));
    // The foreign currency may equal the home currency.
    QCOMPARE(screen.text(QStringLiteral("txtHomeCurr")), QStringLiteral("EUR - Euro"));
    QCOMPARE(screen.text(QStringLiteral("txtTripCurr")), QStringLiteral("EUR - Euro"));

    // type() adds to what the field holds: "Berlin" and " Wall" give "Berlin Wall".
    screen.type(QStringLiteral("txtTitle"), QStringLiteral(" Wall"));
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), (QStringList{QStringLiteral("Athens"), QStringLiteral("Berlin Wall")}));
    const Trips stored = dao.getTrip(QString::number(id)).first();
    QCOMPARE(stored.title, QStringLiteral("Berlin Wall"));
    QCOMPARE(stored.tripDate, QStringLiteral("July 14, 2019"));
    // Still two trips: saving updated Berlin and did not add a third beside it.
    QCOMPARE(dao.getTrips().size(), 2);
}

// A row has two targets. Its trailing icon must open the options and leave the panel alone, while
// a tap elsewhere on the row opens the expenses, as rowTapOpensTripExpenses() checks.
void tst_ExpensesViewTrips::menuIconOpensOptionsNotExpenses()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0, ScreenDriver::RowPart::TrailingIcon));
    QVERIFY(screen.openMenu());
    // The menu has to know its list and its trip, because the entry chosen later acts on these and
    // not on the row.
    QCOMPARE(screen.openMenu()->source(), QStringLiteral("trips"));
    QCOMPARE(screen.openMenu()->tripId(), dao.getTrips().first().id);
    // The option constants are also the object names of the entries' widgets, so renaming one side
    // alone breaks this lookup.
    for (const QString &entry : {Options::OPT_VIEW_EXP, Options::OPT_VIEW_PLAN, Options::OPT_EDIT, Options::OPT_DELETE})
        QVERIFY2(screen.openMenu()->findChild<QWidget *>(entry)->isVisible(), qPrintable(entry));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));

    // Closing the menu counts as choosing nothing: the panel and the list must be as before.
    QTest::mouseClick(screen.openMenu()->findChild<QAbstractButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    QVERIFY(!screen.openMenu());
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), QStringList{QStringLiteral("Oslo")});
}

void tst_ExpensesViewTrips::rowTapOpensTripExpenses()
{
    VelmoraDAO dao;
    const int id = ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
    ExpensesData::addExpense(dao, id, 3, 10, 1.5);
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    // The title is built from the trip's own, "Oslo" giving "Oslo - Expenses", and must be the
    // same on the panel and in the visible heading.
    QCOMPARE(screen.find(QStringLiteral("pnlTripExpenses"))->windowTitle(), QStringLiteral("Oslo - Expenses"));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Oslo - Expenses"));
    QCOMPARE(screen.text(QStringLiteral("lblTripID2")), QString::number(id));
    // The trip's photo belongs to the open trip: it appears with the expenses and must be gone
    // again after going back.
    QVERIFY(screen.isShown(QStringLiteral("imgTripPhoto")));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTripExpenses")), QStringList{QStringLiteral("Taxi")});

    QVERIFY(screen.tap(QStringLiteral("btnBack2")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    QVERIFY(!screen.isShown(QStringLiteral("imgTripPhoto")));
    // The options menu's view entry leads to the same place.
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_VIEW_EXP));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
}

void tst_ExpensesViewTrips::deleteAsksFirst_data()
{
    // The helper supplies the bool column "accept" that the test fetches; with another name or
    // type there, QFETCH would stop the test.
    ExpensesData::acceptOrCancel();
}

// Gives both trips an expense and the second a plan as well, then answers the question either way.
// With accept true only Athens is listed and Cairo's expense and plan counts are 0; with false
// both trips stay and the counts are 1.
void tst_ExpensesViewTrips::deleteAsksFirst()
{
    QFETCH(bool, accept);
    VelmoraDAO dao;
    const int keep = ExpensesData::addTrip(dao, QStringLiteral("Athens"));
    const int gone = ExpensesData::addTrip(dao, QStringLiteral("Cairo"));
    ExpensesData::addExpense(dao, keep, 3, 5, 1);
    ExpensesData::addExpense(dao, gone, 3, 10, 1.5);
    // Only the trip and the text are set, as the plan is just counted afterwards.
    Plan plan;
    plan.trip_id = gone;
    plan.plan_what = QStringLiteral("Pyramids");
    dao.createPlan(plan);

    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 1, Options::OPT_DELETE));
    QVERIFY(screen.openConfirm());
    QCOMPARE(screen.openConfirm()->title(), QStringLiteral("Delete Trip"));
    QCOMPARE(screen.openConfirm()->message(),
             QStringLiteral("Are you sure you want to delete this trip? \nNOTE:\nAll related expenses and plans will\nalso be deleted."));
    QCOMPARE(screen.view()->selectedMenu, QStringLiteral("tripDelete"));
    QVERIFY(screen.answer(accept));

    const QStringList expected = accept ? QStringList{QStringLiteral("Athens")}
                                        : QStringList{QStringLiteral("Athens"), QStringLiteral("Cairo")};
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), expected);
    QCOMPARE(dao.getTripExpenses(QString::number(gone)).size(), accept ? 0 : 1);
    QCOMPARE(dao.getTripPlans(gone).size(), accept ? 0 : 1);
    // The other trip's expense must survive both answers, which shows that the deletion is limited
    // to one trip's id.
    QCOMPARE(dao.getTripExpenses(QString::number(keep)).size(), 1);
}

// Two trips may carry the same title, so a row must lead to its trip by id. A lookup by title
// could edit or delete the wrong Rome.
void tst_ExpensesViewTrips::tripsSharingATitleKeepTheirIds()
{
    VelmoraDAO dao;
    const int first = ExpensesData::addTrip(dao, QStringLiteral("Rome"), QStringLiteral("CAD"), QStringLiteral("EUR"));
    const int second = ExpensesData::addTrip(dao, QStringLiteral("Rome"), QStringLiteral("USD"), QStringLiteral("EUR"));
    ExpensesScreenDriver screen;
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), (QStringList{QStringLiteral("Rome"), QStringLiteral("Rome")}));
    // Equal titles leave open which Rome comes first, so the id behind row 1 is read from the view
    // and not assumed.
    const int shownSecond = screen.view()->dsTrips.at(1).id;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 1, Options::OPT_EDIT));
    QCOMPARE(screen.text(QStringLiteral("edtTripID")), QString::number(shownSecond));
    // Leaves the form without saving, to get back to the list for the deletion.
    QVERIFY(screen.tap(QStringLiteral("btnBack")));

    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    QCOMPARE(dao.getTrips().size(), 1);
    // Row 0 was deleted, so the trip left over has to be the one that was shown in row 1.
    QCOMPARE(dao.getTrips().first().id, shownSecond);
    // The order is free, but the id must be one of the two created above.
    QVERIFY(shownSecond == first || shownSecond == second);
}

void tst_ExpensesViewTrips::viewPlansPushesPlannerForTheTrip()
{
    VelmoraDAO dao;
    const int id = ExpensesData::addTrip(dao, QStringLiteral("Kyoto"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_VIEW_PLAN));
    // Two views deep: the Expenses screen stays underneath while the planner lies on top of it.
    QCOMPARE(screen.navigator()->depth(), 2);
    auto *planner = qobject_cast<PlannerView *>(screen.navigator()->topView());
    QVERIFY(planner);
    // The planner must have been told which trip to show, and not just opened with whatever it
    // shows by default.
    QVERIFY(planner->setDef);
    QCOMPARE(planner->trpId, id);

    screen.navigator()->popView();
    // Delivers pending deleteLater() calls now. Otherwise a view that leaving the planner had
    // marked for deletion would still look alive in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(screen.navigator()->topView(), screen.view());
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
}

// The Planner pushed for one trip is built once and shown again for the next: it must then
// show that trip's plans only, on its list, with nothing of the screen left before.
void tst_ExpensesViewTrips::viewPlansOfAnotherTripShowsOnlyItsPlansAfresh()
{
    VelmoraDAO dao;
    const int kyoto = ExpensesData::addTrip(dao, QStringLiteral("Kyoto"));
    const int osaka = ExpensesData::addTrip(dao, QStringLiteral("Osaka"));
    // Two plans for Kyoto and one for Osaka, so the two lists differ in length as well as in their
    // trips.
    StoreFixture::addPlan(dao, kyoto, {"May", "1", "2001", "09", "00"}, QStringLiteral("Temple"), QStringLiteral("Gion"), {});
    StoreFixture::addPlan(dao, kyoto, {"May", "2", "2001", "10", "00"}, QStringLiteral("Market"), QStringLiteral("Nishiki"), {});
    StoreFixture::addPlan(dao, osaka, {"May", "3", "2001", "11", "00"}, QStringLiteral("Castle"), QStringLiteral("Chuo"), {});
    ExpensesScreenDriver screen;
    // Opens the planner for the trip with the given title, looking its row up so that the order of
    // the list doesn't matter. It returns null when a step fails, and the caller checks that,
    // because QVERIFY can't be used in a lambda that returns a value.
    const auto viewPlans = [&screen](const QString &title) -> PlannerView * {
        const int row = int(screen.rowTitles(QStringLiteral("lstTrips")).indexOf(title));
        if (row < 0 || !screen.rowOption(QStringLiteral("lstTrips"), row, Options::OPT_VIEW_PLAN))
            return nullptr;
        return qobject_cast<PlannerView *>(screen.navigator()->topView());
    };
    // Reduces the loaded plans to their trip ids. One comparison then checks both the number of
    // plans and whose they are: {kyoto, kyoto} means two plans, both Kyoto's.
    const auto tripsOf = [](const PlannerView *planner) {
        QList<int> trips;
        for (const Plan &plan : planner->dsPlans)
            trips.append(plan.trip_id);
        return trips;
    };

    PlannerView *first = viewPlans(QStringLiteral("Kyoto"));
    QVERIFY(first);
    // Retried for a while, so that plans loaded after the view has appeared are still counted.
    QTRY_COMPARE(tripsOf(first), (QList<int>{kyoto, kyoto}));
    // Left in the middle of editing a plan, with the filter open.
    first->editPlan(QString::number(first->dsPlans.first().id));
    first->showFilter();
    // Makes sure the list really is hidden at this point; otherwise finding it visible for Osaka
    // would prove nothing.
    QVERIFY(!first->findChild<QWidget *>(QStringLiteral("pnlPlans"))->isVisible());
    screen.navigator()->popView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    PlannerView *second = viewPlans(QStringLiteral("Osaka"));
    QVERIFY(second);
    QCOMPARE(second->trpId, osaka);
    QTRY_COMPARE(tripsOf(second), QList<int>{osaka});
    QVERIFY(second->findChild<QWidget *>(QStringLiteral("pnlPlans"))->isVisible());
    QVERIFY(!second->findChild<QWidget *>(QStringLiteral("pnlFilter"))->isVisible());
    // An id left here would belong to the Kyoto plan that was being edited, while the planner now
    // shows Osaka.
    QVERIFY(second->findChild<QLabel *>(QStringLiteral("lblPlanID"))->text().isEmpty());
    QCOMPARE(second->tripName, QStringLiteral("Osaka"));
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("lblTripID"))->text(), QString::number(osaka));
}

// After the last trip is deleted, Add Expense still opens the form once, with no trip to choose;
// asked a second time, the screen answers with the advice.
void tst_ExpensesViewTrips::lastTripDeletedStillOpensQuickAddOnce()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Quito"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    QVERIFY(screen.rowTitles(QStringLiteral("lstTrips")).isEmpty());

    // The screen's trip list was read before the deletion.
    screen.menu(QStringLiteral("mnuAddExp"));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    QVERIFY(screen.isShown(QStringLiteral("txtTrip")));
    QVERIFY(screen.tap(QStringLiteral("txtTrip")));
    QVERIFY(screen.openSelector());
    // An empty selector must still open and let itself be cancelled, or the traveller would be
    // stuck in it.
    QVERIFY(screen.selectorRows().isEmpty());
    QVERIFY(screen.cancelSelector());

    // The same menu entry as before, with a different outcome: the screen knows by now that no
    // trip is left.
    screen.menu(QStringLiteral("mnuAddExp"));
    QCOMPARE(screen.message(), ADVICE);
}

// A return to the screen (from another tab, or back from the planner) must not bring a
// deleted trip back into the list, where it would take new expenses.
void tst_ExpensesViewTrips::deletedTripStaysGoneOnReturn()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Athens"));
    ExpensesData::addTrip(dao, QStringLiteral("Cairo"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 1, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    // Stands for the return to the screen, where the trips are shown anew.
    screen.reactivate();
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), QStringList{QStringLiteral("Athens")});
    // One trip is left, so the advice must not appear yet; it is due only after the second
    // deletion below.
    QVERIFY(!screen.openMessage());

    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    screen.reactivate();
    QVERIFY(screen.rowTitles(QStringLiteral("lstTrips")).isEmpty());
    QCOMPARE(screen.message(), ADVICE);
}

void tst_ExpensesViewTrips::twinButtonsOnlyOnBB()
{
    // Set before the screen is built. The buttons are expected with a version string starting with
    // "QNX" and not with the "AND" one used further down.
    Platform::setVersionStringProvider([] { return QStringLiteral("QNX 8.0"); });
    {
        // The inner block destroys this screen before the version string changes, so the second
        // one is built entirely under the new string.
        ExpensesScreenDriver screen;
        screen.closeMessage();
        for (const QString &twin : {QStringLiteral("btnAdd"), QStringLiteral("btnAddExp"), QStringLiteral("btnManExpTyp")})
            QVERIFY2(screen.isShown(twin), qPrintable(twin));
        // The buttons must work as well as show. The second tap is made from the expense types
        // panel, so they have to stay within reach there too.
        QVERIFY(screen.tap(QStringLiteral("btnManExpTyp")));
        QCOMPARE(screen.panel(), QStringLiteral("pnlExpType"));
        QVERIFY(screen.tap(QStringLiteral("btnAdd")));
        QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    }
    Platform::setVersionStringProvider([] { return QStringLiteral("AND 14"); });
    ExpensesScreenDriver screen;
    for (const QString &twin : {QStringLiteral("btnAdd"), QStringLiteral("btnAddExp"), QStringLiteral("btnManExpTyp")})
        QVERIFY2(!screen.isShown(twin), qPrintable(twin));
}

// Opens the menu first by its button and then by the device key, expecting the same QMenu object
// both times.
void tst_ExpensesViewTrips::menuButtonOffersTheThreeItems()
{
    ExpensesScreenDriver screen;
    screen.closeMessage();
    QVERIFY(screen.tap(QStringLiteral("btnMenu")));
    auto *menu = screen.view()->findChild<QMenu *>(QStringLiteral("mnuExpenses"));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QStringList items;
    // Only visible entries are collected, each as name=caption. A single comparison then covers
    // names, captions, order and the absence of further entries.
    for (const QAction *item : menu->actions()) {
        if (item->isVisible())
            items << item->objectName() + QLatin1Char('=') + item->text();
    }
    QCOMPARE(items, (QStringList{QStringLiteral("mnuAdd=Add Trip"), QStringLiteral("mnuAddExp=Add Expense"),
                                 QStringLiteral("mnuManExpTyp=Expense Types")}));
    // The menu has to be seen closed before the key is tried, or the check after the key press
    // would pass on the menu still open from the button.
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // The device's menu key opens the same menu, wherever the focus is.
    screen.find(QStringLiteral("lstTrips"))->setFocus();
    QTest::keyClick(screen.find(QStringLiteral("lstTrips")), Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
}

void tst_ExpensesViewTrips::emptyListsOfferTheirFirstStep()
{
    ExpensesScreenDriver screen;
    QVERIFY(screen.closeMessage());
    QVERIFY(screen.isShown(QStringLiteral("lstTripsEmpty")));
    QVERIFY(screen.tap(QStringLiteral("lstTripsEmptyAction")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));

    VelmoraDAO dao;
    // Added straight to the store while the form is open. Going back must show the new trip and
    // take away the hint for the empty list.
    ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    QVERIFY(screen.tap(QStringLiteral("btnBack")));
    QVERIFY(!screen.isShown(QStringLiteral("lstTripsEmpty")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // The new trip has no expenses, so the second list now shows a hint of its own, whose action
    // leads to the expense form.
    QVERIFY(screen.isShown(QStringLiteral("lblNoExpenses")));
    QVERIFY(screen.tap(QStringLiteral("lstTripExpensesEmptyAction")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
}

// Three keys that must all mean "back", each run through the whole of keysSaveTheFormAndGoBack().
void tst_ExpensesViewTrips::keysSaveTheFormAndGoBack_data()
{
    QTest::addColumn<QKeySequence>("back");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Alt+Left") << QKeySequence(Qt::ALT | Qt::Key_Left);
    QTest::newRow("the device's back key") << QKeySequence(Qt::Key_Back);
}

// A form keeps its scroll area between openings, so it would reappear where it was left. Each form
// is scrolled to its end, closed and opened again, and must then stand at 0.
void tst_ExpensesViewTrips::formsOpenAtTheirTop()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
    ExpensesScreenDriver screen;
    // Small enough that the trip form doesn't fit and has something to scroll.
    screen.view()->window()->resize(400, 500);
    screen.view()->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.view()->window()));
    // Climbs from a field through its parents to the scroll area around it. The loop ends on a
    // scroll area or on null, which is what makes the static_cast valid.
    const auto page = [&](const QString &field) {
        QWidget *w = screen.find(field);
        while (w && !qobject_cast<QScrollArea *>(w))
            w = w->parentWidget();
        return static_cast<QScrollArea *>(w);
    };
    screen.menu(QStringLiteral("mnuAdd"));
    QScrollArea *trip = page(QStringLiteral("txtTitle"));
    // With a maximum of 0 the form would be at its top anyway, and the comparison below would pass
    // without testing anything.
    QVERIFY(trip && trip->verticalScrollBar()->maximum() > 0);
    trip->verticalScrollBar()->setValue(trip->verticalScrollBar()->maximum());
    QVERIFY(screen.tap(QStringLiteral("btnBack")));
    screen.menu(QStringLiteral("mnuAdd"));
    QCOMPARE(trip->verticalScrollBar()->value(), 0);
    // The same for the expense form, opened from a scrolled one.
    screen.menu(QStringLiteral("mnuAddExp"));
    QScrollArea *expense = page(QStringLiteral("txtAmount"));
    expense->verticalScrollBar()->setValue(expense->verticalScrollBar()->maximum());
    QVERIFY(screen.tap(QStringLiteral("btnBack1")));
    screen.menu(QStringLiteral("mnuAddExp"));
    QCOMPARE(expense->verticalScrollBar()->value(), 0);
}

// Return and the keypad's Enter are separate keys in Qt, so each needs its own row.
void tst_ExpensesViewTrips::keyboardOpensTheHighlightedRow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_ExpensesViewTrips::keyboardOpensTheHighlightedRow()
{
    QFETCH(int, key);
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Bergen"));
    ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
    ExpensesScreenDriver screen;
    // Focus, key presses and the grabbed picture need a window that is really on the screen, so
    // the test waits until it is exposed.
    screen.view()->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.view()->window()));
    auto *list = screen.find<QListView>(QStringLiteral("lstTrips"));
    list->setFocus();
    // Taking the focus may already make row 0 current. With only two trips, two presses end on row
    // 1 in either case.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    // The highlighted row is outlined in the accent colour.
    const QImage shown = list->viewport()->grab().toImage();
    const QRect row = list->visualRect(list->currentIndex());
    // Reads one pixel just inside the row's left edge, at half its height, where an outline has to
    // pass but the row's text does not reach.
    QCOMPARE(shown.pixelColor(row.left() + 1, row.center().y()), Theme::color(Theme::Accent));

    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Oslo - Expenses"));

    // Back from the expense form by Escape: the focused add button keeps its "+".
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    // Sent to whatever holds the focus, as a real key press would be, so the form must have given
    // the focus to one of its own widgets.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    auto *add = screen.find<QPushButton>(QStringLiteral("btnAddTripExp"));
    // Qt draws the icon of a focused button in Active mode. Both modes must give the same picture,
    // or the "+" would change when the focus returns to the button.
    QCOMPARE(add->icon().pixmap(add->iconSize(), QIcon::Active).toImage(),
             add->icon().pixmap(add->iconSize(), QIcon::Normal).toImage());
}

// Checks the back key from the trip form and from the expense form, then saving by Return. Between
// them the presses cover one level back, two levels back and leaving a text field.
void tst_ExpensesViewTrips::keysSaveTheFormAndGoBack()
{
    QFETCH(QKeySequence, back);
    // Goes to the focused widget and not to the screen, so a line edit that kept the key to itself
    // would make the test fail.
    const auto press = [](const QKeySequence &keys) {
        QTest::keySequence(QApplication::focusWidget(), keys);
    };
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    ExpensesScreenDriver screen;
    screen.menu(QStringLiteral("mnuAdd"));
    screen.find<QLineEdit>(QStringLiteral("txtTitle"))->setFocus();
    press(back);
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));

    // From a trip's expenses, through its form, back to the trips: one panel a press.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    screen.find<QLineEdit>(QStringLiteral("txtAmount"))->setFocus();
    press(back);
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    // No focus is set before this press: after the form closes, the focus must already be
    // somewhere from which the key still works.
    press(back);
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));

    // Return in a field saves the form.
    screen.menu(QStringLiteral("mnuAdd"));
    QVERIFY(screen.tap(QStringLiteral("txtTripDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QVERIFY(screen.choose(QStringLiteral("txtHomeCurr"), QStringLiteral("CAD - Canada Dollars")));
    QVERIFY(screen.choose(QStringLiteral("txtTripCurr"), QStringLiteral("EUR - Euro")));
    screen.type(QStringLiteral("txtTitle"), QStringLiteral("Porto"));
    // The title is typed last and the required currencies are already chosen, so Return meets a
    // complete form and isn't refused.
    QTest::keyClick(screen.find<QLineEdit>(QStringLiteral("txtTitle")), Qt::Key_Return);
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    QVERIFY(screen.rowTitles(QStringLiteral("lstTrips")).contains(QStringLiteral("Porto")));
}

void tst_ExpensesViewTrips::controlsAreNamedByTheirCaptions()
{
    ExpensesScreenDriver screen;
    screen.closeMessage();
    screen.menu(QStringLiteral("mnuAdd"));
    // Asks for the name a screen reader would speak. A control without an accessible interface
    // gives an empty string, which then fails the comparison.
    const auto name = [&screen](const QString &control) {
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(screen.find(control));
        return shown ? shown->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(QStringLiteral("txtTitle")), QStringLiteral("Title"));
    QCOMPARE(name(QStringLiteral("txtDesc")), QStringLiteral("Description"));
    QCOMPARE(name(QStringLiteral("txtTripDate")), QStringLiteral("Date"));
    QCOMPARE(name(QStringLiteral("txtHomeCurr")), QStringLiteral("Home currency"));
    // Every control a traveller can reach on the screen has something to be read out.
    for (QWidget *control : screen.view()->findChildren<QWidget *>()) {
        // Looks only at visible controls reachable by Tab; scroll bars are left out. Controls
        // without an object name pass, because name() finds a control by that name and couldn't
        // look them up.
        if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus) && !control->inherits("QScrollBar"))
            QVERIFY2(!name(control->objectName()).isEmpty() || control->objectName().isEmpty(),
                     qPrintable(control->objectName()));
    }
}

// One width well on each side of the point where the layout changes; the test doesn't fix where
// exactly that point lies.
void tst_ExpensesViewTrips::tabletKeepsTheTripsBesideTheirExpenses_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("beside");
    QTest::newRow("phone") << 400 << false;
    QTest::newRow("tablet") << 1280 << true;
}

void tst_ExpensesViewTrips::tabletKeepsTheTripsBesideTheirExpenses()
{
    QFETCH(int, width);
    QFETCH(bool, beside);
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    ExpensesData::addTrip(dao, QStringLiteral("Porto"));
    ExpensesScreenDriver screen;
    screen.window()->resize(width, 800);
    // The layout follows the window's actual size, so the test waits until the new width has taken
    // effect before tapping.
    QTRY_COMPARE(screen.window()->width(), width);
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // Covers both rows at once: the trips must stay beside the expenses at 1280 and be hidden by
    // them at 400.
    QCOMPARE(screen.isShown(QStringLiteral("pnlTrips")), beside);
    QVERIFY(screen.isShown(QStringLiteral("pnlTripExpenses")));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Lisbon - Expenses"));
    if (beside) {
        // The other trip is a tap away, and the buttons keep a button's width.
        QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 1));
        QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Porto - Expenses"));
        QVERIFY(screen.find(QStringLiteral("btnAddTripExp"))->width() <= WideLayout::BUTTON_WIDTH);
        QVERIFY(screen.find(QStringLiteral("pnlTrips"))->width() <= WideLayout::LIST_PANE_WIDTH);
        // Forms keep a readable width.
        QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
        // A form isn't shown beside the trips, even on a tablet: it takes their place until it is
        // left.
        QVERIFY(!screen.isShown(QStringLiteral("pnlTrips")));
        QVERIFY(screen.find(QStringLiteral("txtAmount"))->width() <= WideLayout::FORM_WIDTH);
        // Back to the trips alone, the list takes the whole width again.
        QVERIFY(screen.tap(QStringLiteral("btnBack1")));
        // The second step back: the first led from the form to the expenses, this one from there
        // to the trips.
        QVERIFY(screen.tap(QStringLiteral("btnBack2")));
        QVERIFY(!screen.isShown(QStringLiteral("pnlTripExpenses")));
        QTRY_VERIFY(screen.find(QStringLiteral("pnlTrips"))->width() > WideLayout::LIST_PANE_WIDTH);
        // Opens the expenses again, so that both rows shrink the window from the same state.
        QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    }
    // Back on a phone, one panel at a time again.
    screen.window()->resize(400, 720);
    QTRY_COMPARE(screen.window()->width(), 400);
    // Which back button is within reach depends on the panel left showing. The second is tried
    // only if the first can't be tapped.
    QVERIFY(screen.tap(QStringLiteral("btnBack1")) || screen.tap(QStringLiteral("btnBack2")));
    // Unequal means that exactly one of the two panels is shown; both or neither would fail.
    QVERIFY(screen.isShown(QStringLiteral("pnlTripExpenses")) != screen.isShown(QStringLiteral("pnlTrips")));
}

// On a tablet the charts open beside the trips, the open trip marked, and use the width left.
void tst_ExpensesViewTrips::tabletSpendingKeepsTheTripsAndMarksTheOpenOne()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    const int porto = ExpensesData::addTrip(dao, QStringLiteral("Porto"));
    // Two expenses that differ in their values, so the charts have something to draw.
    ExpensesData::addExpense(dao, porto, 5, 100, 1.5);
    ExpensesData::addExpense(dao, porto, 10, 20, 1.5);
    ExpensesScreenDriver screen;
    screen.window()->resize(1280, 800);
    QTRY_COMPARE(screen.window()->width(), 1280);
    const int row = int(screen.rowTitles(QStringLiteral("lstTrips")).indexOf(QStringLiteral("Porto")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), row));
    auto *trips = screen.find<QListView>(QStringLiteral("lstTrips"));
    // Gives the marked row, or -1 unless exactly one is selected, so a lost mark and a second one
    // left over from another trip both fail.
    const auto marked = [trips] {
        const QModelIndexList rows = trips->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    };
    QCOMPARE(marked(), row);
    // A change in the store reads the trips again; the open one stays marked.
    screen.reactivate();
    QCOMPARE(marked(), row);

    QVERIFY(screen.tap(QStringLiteral("btnSpending")));
    QVERIFY(screen.isShown(QStringLiteral("pnlSpending")));
    QVERIFY(screen.isShown(QStringLiteral("pnlTrips")));
    QCOMPARE(marked(), row);
    QWidget *types = screen.find(QStringLiteral("chrtSpendingTypesView"));
    QWidget *days = screen.find(QStringLiteral("chrtSpendingDays"));
    QTRY_VERIFY(types->isVisible() && days->isVisible());
    // The charts may have different parents, so both edges are converted to window coordinates
    // before they are compared: the left one of the types chart and the right one of the days
    // chart.
    const int left = types->mapTo(screen.window(), QPoint(0, 0)).x();
    const int right = days->mapTo(screen.window(), QPoint(days->width(), 0)).x();
    // Forms are held to FORM_WIDTH; together the charts must reach beyond it and use the room a
    // tablet offers.
    QVERIFY2(right - left > WideLayout::FORM_WIDTH, qPrintable(QString::number(right - left)));
    // The charts must start where the trips pane ends, not lie over it.
    QVERIFY(left >= screen.find(QStringLiteral("pnlTrips"))->width());

    // Back (or Escape) returns to the trip's expenses, the trips still beside them.
    QTest::keyClick(screen.window(), Qt::Key_Escape);
    QTRY_VERIFY(screen.isShown(QStringLiteral("pnlTripExpenses")));
    QVERIFY(!screen.isShown(QStringLiteral("pnlSpending")));
    QVERIFY(screen.isShown(QStringLiteral("pnlTrips")));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Porto - Expenses"));
}

// The class is declared in a .cpp file, so its generated moc code is included right below; without
// it the meta-object that lists the test slots would be missing at link time.
VELMORA_TEST_MAIN(tst_ExpensesViewTrips)
#include "tst_ExpensesViewTrips.moc"
