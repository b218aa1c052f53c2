/*
 * Drives a UtilitiesView through ScreenDriver by tapping, typing and choosing by object name, then
 * checks what the screen shows and, for packing items, what the store holds. Four panels take
 * turns on the screen: packing list, links, currency converter and contacts. The packing list is
 * loaded when a trip is chosen, so a test that wants an item shown adds it to the store before
 * that. storedItems reads through a VelmoraDAO of its own, so a change that reached only the
 * widgets is noticed.
 */
#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "UtilitiesFixture.h"

#include "model/VelmoraDAO.h"
#include "platform/Platform.h"
#include "views/utilities/UtilitiesView.h"
#include "views/components/Confirm.h"
#include "views/components/ListSelector.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace UtilitiesFixture;

namespace {

// Compared exactly, line break included. The same message answers both a missing trip and an empty
// item text.
const QString MISSING_ITEM = QStringLiteral("A Trip and Detail of the pack\nlist item is required.");

// The trip's item texts in the order getPacklist gives them, which the tests below expect to be by
// name.
QStringList storedItems(int tripId)
{
    QStringList items;
    for (const Packlist &p : VelmoraDAO().getPacklist(QString::number(tripId)))
        items.append(p.item);
    return items;
}

const QStringList PANELS = {QStringLiteral("pnlPacking"), QStringLiteral("pnlLinks"),
                            QStringLiteral("pnlCurrExc"), QStringLiteral("pnlContacts")};

// Joins the names of all panels that are visible, so comparing with a single name also proves that
// the other three are hidden. Two at once would give "pnlPacking,pnlLinks", and none an empty
// text.
QString shownPanel(const ScreenDriver &driver)
{
    QStringList shown;
    for (const QString &panel : PANELS) {
        if (driver.isShown(panel))
            shown.append(panel);
    }
    return shown.join(QLatin1Char(','));
}

// The dialog has to be a child widget: its geometry is then in the parent's coordinates, like the
// parent's rect, and the two centres can be subtracted. The tolerance is the sum over both axes
// and leaves room for whole-pixel rounding: an offset of (1, 1) passes, (2, 1) does not.
bool isCentred(const QWidget *dialog)
{
    const QPoint offset = dialog->geometry().center() - dialog->parentWidget()->rect().center();
    return offset.manhattanLength() <= 2;
}

} // namespace

class tst_UtilitiesView : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }
    // The provider is set for the whole process, and Qt Test runs cleanup after a failed test as
    // well, so a version faked by twinButtons_onlyOnBB does not reach the next test or data row.
    void cleanup() { Platform::setVersionStringProvider({}); }

    void opensOnThePackingList()
    {
        ScreenDriver driver(new UtilitiesView);
        QCOMPARE(driver.screen()->title(), QStringLiteral("Utilities"));
        QCOMPARE(shownPanel(driver), QStringLiteral("pnlPacking"));
        QCOMPARE(driver.text("btnTrip"), QStringLiteral("Select a Trip"));
        QCOMPARE(driver.find<QLineEdit>("txtNewItem")->placeholderText(),
                 QStringLiteral("Add item to packing list"));
        QVERIFY(driver.rows("lstPacking").isEmpty());
        // The converter's currencies are there from the start.
        QCOMPARE(static_cast<UtilitiesView *>(driver.screen())->ddCurrencies.size(), 181);
    }

    void menuEntriesShowOnePanel_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("panel");
        QTest::newRow("links") << "mnuLinks" << "pnlLinks";
        QTest::newRow("converter") << "mnuCurrExc" << "pnlCurrExc";
        QTest::newRow("contacts") << "mnuContacts" << "pnlContacts";
        QTest::newRow("packing list") << "mnuPackList" << "pnlPacking";
    }

    void menuEntriesShowOnePanel()
    {
        QFETCH(QString, entry);
        QFETCH(QString, panel);
        ScreenDriver driver(new UtilitiesView);
        auto *view = static_cast<UtilitiesView *>(driver.screen());
        QVERIFY(driver.tap("btnMenu"));
        // QTRY_VERIFY keeps events running while it waits, which gives the menu time to appear.
        QTRY_VERIFY(view->menu()->isVisible());
        QAction *action = view->findChild<QAction *>(entry);
        // An action can be triggered even if no menu holds it, so finding it by name is not enough
        // to show that the user can reach it.
        QVERIFY(view->menu()->actions().contains(action));
        // Away from the packing list first, so every entry has something to switch from.
        view->findChild<QAction *>("mnuCurrExc")->trigger();
        // Triggering an action from code does not close the menu as picking the entry would, so it
        // is hidden by hand. In the converter row the same action then runs a second time, which
        // must leave its panel showing.
        view->menu()->hide();
        action->trigger();
        QCOMPARE(shownPanel(driver), panel);
    }

    void menuKey_opensTheMenu()
    {
        ScreenDriver driver(new UtilitiesView);
        auto *view = static_cast<UtilitiesView *>(driver.screen());
        // The key goes to the view itself, not to a child such as the text field.
        QTest::keyClick(view, Qt::Key_Menu);
        QTRY_VERIFY(view->menu()->isVisible());
    }

    void twinButtons_onlyOnBB_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("shown");
        QTest::newRow("tablet") << "QNX 8.0" << true;
        QTest::newRow("Android") << "AND 14" << false;
        QTest::newRow("desktop") << "LNX 6.1" << false;
    }

    void twinButtons_onlyOnBB()
    {
        QFETCH(QString, version);
        QFETCH(bool, shown);
        // Set before the view is created, so that anything the view asks while it builds itself
        // already gets the faked version.
        Platform::setVersionStringProvider([version] { return version; });
        ScreenDriver driver(new UtilitiesView);
        for (const char *twin : {"btnPackList", "btnContacts", "btnLinks", "btnCurrExc"})
            QCOMPARE(driver.isShown(twin), shown);
        // On the other platforms the buttons are hidden, so there is nothing left to tap.
        if (!shown)
            return;
        // The view opens on the packing list, so btnPackList comes last, when there is another
        // panel to return from.
        QVERIFY(driver.tap("btnContacts"));
        QCOMPARE(shownPanel(driver), QStringLiteral("pnlContacts"));
        QVERIFY(driver.tap("btnCurrExc"));
        QCOMPARE(shownPanel(driver), QStringLiteral("pnlCurrExc"));
        QVERIFY(driver.tap("btnLinks"));
        QCOMPARE(shownPanel(driver), QStringLiteral("pnlLinks"));
        QVERIFY(driver.tap("btnPackList"));
        QCOMPARE(shownPanel(driver), QStringLiteral("pnlPacking"));
    }

    void savingBeforeATripIsPicked_isRefused()
    {
        // The trip is in the store but not chosen, so the refusal comes from the missing choice
        // and not from an empty store.
        const int trip = addTrip(QStringLiteral("Lisbon"));
        ScreenDriver driver(new UtilitiesView);
        driver.type("txtNewItem", QStringLiteral("Sunscreen"));
        QVERIFY(driver.tap("btnSaveItem"));
        QCOMPARE(driver.message(), MISSING_ITEM);
        // selectedMenu names the kind of dialog opened last: alertPopup here, confirmPopup and
        // listSelector in the tests below.
        QCOMPARE(driver.screen()->selectedMenu, QStringLiteral("alertPopup"));
        // The text survives the refusal, so the user can pick a trip and save without typing it
        // again.
        QCOMPARE(driver.text("txtNewItem"), QStringLiteral("Sunscreen"));
        QVERIFY(storedItems(trip).isEmpty());
    }

    void pickingATrip_showsItsItems()
    {
        const int lisbon = addTrip(QStringLiteral("Lisbon"));
        const int kyoto = addTrip(QStringLiteral("Kyoto"));
        // Stored in the opposite order to the one expected below, so the list cannot pass by
        // keeping the order of insertion. Only Adapter is added as done, which is why row 0 is
        // ticked and row 1 is not.
        addItem(kyoto, QStringLiteral("Rail pass"));
        addItem(kyoto, QStringLiteral("Adapter"), 1);
        addItem(lisbon, QStringLiteral("Sunscreen"));
        ScreenDriver driver(new UtilitiesView);

        QVERIFY(driver.tap("btnTrip"));
        QCOMPARE(driver.openSelector()->listTitle(), QStringLiteral("Select a Trip"));
        QCOMPARE(driver.selectorRows(), (QStringList{"Kyoto", "Lisbon"}));
        // Cancelling must leave the button's text and the empty list as they were.
        QVERIFY(driver.cancelSelector());
        QCOMPARE(driver.text("btnTrip"), QStringLiteral("Select a Trip"));
        QVERIFY(driver.rows("lstPacking").isEmpty());

        QVERIFY(driver.choose("btnTrip", QStringLiteral("Kyoto")));
        QCOMPARE(driver.text("btnTrip"), QStringLiteral("Kyoto"));
        QCOMPARE(driver.text("lblTripID"), QString::number(kyoto));
        QCOMPARE(driver.rowTitles("lstPacking"), (QStringList{"Adapter", "Rail pass"}));
        QVERIFY(driver.isChecked("lstPacking", 0));
        QVERIFY(!driver.isChecked("lstPacking", 1));

        // Added while the view is open and still offered, so the selector's rows cannot be a copy
        // taken when the view was built. Oslo has no items, and its empty list must replace
        // Kyoto's two rows.
        addTrip(QStringLiteral("Oslo"));
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Oslo")));
        QVERIFY(driver.rows("lstPacking").isEmpty());
    }

    void addingItems_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("text") << "Passport" << true;
        // The text is not trimmed before the check: three spaces are stored as typed, and only a
        // text of length zero is refused.
        QTest::newRow("spaces count as text") << "   " << true;
        QTest::newRow("empty") << "" << false;
    }

    void addingItems()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        const int trip = addTrip(QStringLiteral("Lisbon"));
        addItem(trip, QStringLiteral("Sunscreen"));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));
        driver.type("txtNewItem", typed);
        QVERIFY(driver.tap("btnSaveItem"));
        if (!stored) {
            QCOMPARE(driver.message(), MISSING_ITEM);
            QCOMPARE(storedItems(trip), QStringList{"Sunscreen"});
            return;
        }
        // A null message means that no alert came up. The field is emptied only after a successful
        // save; storeError_isShownAndTheTextKept covers the opposite case.
        QVERIFY(driver.message().isNull());
        QCOMPARE(driver.text("txtNewItem"), QString());
        QCOMPARE(driver.find<QLineEdit>("txtNewItem")->placeholderText(),
                 QStringLiteral("Add item to packing list"));
        QStringList expected{typed, QStringLiteral("Sunscreen")};
        // The new item takes its place by name and not at the end: Passport goes before Sunscreen,
        // although Sunscreen was stored first.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(driver.rowTitles("lstPacking"), expected);
        QCOMPARE(storedItems(trip), expected);
    }

    void tickingTwice_opensTheItemAgain()
    {
        const int trip = addTrip(QStringLiteral("Lisbon"));
        addItem(trip, QStringLiteral("Passport"));
        addItem(trip, QStringLiteral("Sunscreen"));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));

        // Row 1 is Sunscreen in name order. Row 0 is checked as well, to show that the tick went
        // to this row alone.
        QVERIFY(driver.tapRow("lstPacking", 1, ScreenDriver::RowPart::CheckBox));
        QVERIFY(driver.isChecked("lstPacking", 1));
        QVERIFY(!driver.isChecked("lstPacking", 0));
        // The store returns the items in the same order as the rows, so index 1 is the item just
        // ticked.
        QCOMPARE(VelmoraDAO().getPacklist(QString::number(trip)).at(1).done, 1);

        QVERIFY(driver.tapRow("lstPacking", 1, ScreenDriver::RowPart::CheckBox));
        QVERIFY(!driver.isChecked("lstPacking", 1));
        QCOMPARE(VelmoraDAO().getPacklist(QString::number(trip)).at(1).done, 0);
        // A tap on the item's text ticks nothing.
        QVERIFY(driver.tapRow("lstPacking", 0));
        QVERIFY(!driver.isChecked("lstPacking", 0));
        QVERIFY(!driver.openConfirm());
    }

    void tickingFarDown_keepsTheListWhereItWas()
    {
        const int trip = addTrip(QStringLiteral("Lisbon"));
        // Two digits with a leading zero make name order equal number order, so row 39 is Item 39.
        // Without the zero, Item 10 would come before Item 2.
        for (int i = 0; i < 40; ++i)
            addItem(trip, QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));
        QScrollBar *scroll = driver.find<QListView>("lstPacking")->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        const int scrolled = scroll->value();
        // If all 40 rows fitted without scrolling, the position would be 0 before and after, and
        // the last check would prove nothing.
        QVERIFY(scrolled > 0);
        QVERIFY(driver.tapRow("lstPacking", 39, ScreenDriver::RowPart::CheckBox));
        QVERIFY(driver.isChecked("lstPacking", 39));
        // A tick that refilled the list and went back to the top would fail here.
        QCOMPARE(scroll->value(), scrolled);
    }

    void deletingAnItem_asksFirst()
    {
        const int trip = addTrip(QStringLiteral("Lisbon"));
        const int other = addTrip(QStringLiteral("Kyoto"));
        addItem(trip, QStringLiteral("Passport"));
        addItem(trip, QStringLiteral("Sunscreen"));
        // An item of a trip that is not shown, to prove that the delete stays within the chosen
        // one.
        addItem(other, QStringLiteral("Rail pass"));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));

        // The trailing icon only opens the question; both items must still be there after the
        // answer no.
        QVERIFY(driver.tapRow("lstPacking", 0, ScreenDriver::RowPart::TrailingIcon));
        Confirm *confirm = driver.openConfirm();
        QVERIFY(confirm);
        QCOMPARE(confirm->title(), QStringLiteral("Delete Pack List Item"));
        QCOMPARE(confirm->message(), QStringLiteral("Are you sure you want to delete this item?"));
        QCOMPARE(driver.screen()->selectedMenu, QStringLiteral("confirmPopup"));
        QVERIFY(driver.answer(false));
        QCOMPARE(driver.rowTitles("lstPacking"), (QStringList{"Passport", "Sunscreen"}));
        QCOMPARE(storedItems(trip), (QStringList{"Passport", "Sunscreen"}));

        QVERIFY(driver.tapRow("lstPacking", 0, ScreenDriver::RowPart::TrailingIcon));
        QVERIFY(driver.answer(true));
        QCOMPARE(driver.rowTitles("lstPacking"), QStringList{"Sunscreen"});
        QCOMPARE(storedItems(trip), QStringList{"Sunscreen"});
        QCOMPARE(storedItems(other), QStringList{"Rail pass"});
        QCOMPARE(driver.text("btnTrip"), QStringLiteral("Lisbon"));
    }

    void switchingPanels_keepsTheTripWithoutReloading()
    {
        const int trip = addTrip(QStringLiteral("Lisbon"));
        addItem(trip, QStringLiteral("Passport"));
        ScreenDriver driver(new UtilitiesView);
        auto *view = static_cast<UtilitiesView *>(driver.screen());
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));
        view->showLinks();
        // Written to the store while another panel shows. Adapter must be missing at the end,
        // because returning to the packing list shows the rows loaded earlier; a reload would give
        // two rows.
        addItem(trip, QStringLiteral("Adapter"));
        view->showCurrencyConv();
        view->showPacklist();
        QCOMPARE(driver.text("btnTrip"), QStringLiteral("Lisbon"));
        QCOMPARE(driver.rowTitles("lstPacking"), QStringList{"Passport"});
    }

    void storeError_isShownAndTheTextKept()
    {
        addTrip(QStringLiteral("Lisbon"));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));
        {
            // A second connection drops the table, so the save below fails inside the store. The
            // trip is chosen before this, while its packing list can still be read.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
            db.setDatabaseName(TestEnvironment::databasePath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE packlist")));
            db.close();
        }
        // Qt wants no QSqlDatabase object of a connection left when it is removed, hence the inner
        // block that ends the life of db first.
        QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
        driver.type("txtNewItem", QStringLiteral("Passport"));
        QVERIFY(driver.tap("btnSaveItem"));
        // Only the table's name is looked for, which leaves the wording of the error open.
        QVERIFY(driver.message().contains(QStringLiteral("packlist")));
        QCOMPARE(driver.text("txtNewItem"), QStringLiteral("Passport"));
    }

    void resizing_recentresTheDialogOpenedLast()
    {
        const int trip = addTrip(QStringLiteral("Lisbon"));
        addItem(trip, QStringLiteral("Passport"));
        ScreenDriver driver(new UtilitiesView);
        QVERIFY(driver.choose("btnTrip", QStringLiteral("Lisbon")));
        QVERIFY(driver.tapRow("lstPacking", 0, ScreenDriver::RowPart::TrailingIcon));
        // The window goes wide first and tall later, so each resize moves its centre and a dialog
        // that stayed put would be off it. QTRY_VERIFY allows for a dialog that is moved only once
        // the resize events have been handled.
        driver.window()->resize(720, 400);
        QTRY_VERIFY(isCentred(driver.openConfirm()));
        QVERIFY(driver.answer(false));
        QVERIFY(driver.tap("btnTrip"));
        // The confirmation is answered by now, so recentring has to follow the selector, the
        // dialog opened last.
        QCOMPARE(driver.screen()->selectedMenu, QStringLiteral("listSelector"));
        driver.window()->resize(400, 720);
        QTRY_VERIFY(isCentred(driver.openSelector()));
    }
};

// Qt Test finds the tests as private slots through the moc data included below, so a test function
// placed outside that section would not run.
VELMORA_TEST_MAIN(tst_UtilitiesView)
#include "tst_UtilitiesView.moc"
