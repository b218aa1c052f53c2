/*
 * Drives the expense-type panel as a user would: the tests tap buttons and rows by object name
 * through an ExpensesScreenDriver, fill in the form, and compare what the screen shows with what a
 * VelmoraDAO of their own reads from the store. Each test starts on a fresh database, so the
 * counts and ids rest on its 14 seeded types. Trips and expenses a test needs are added before the
 * screen is made.
 */
#include "ExpensesScreenDriver.h"

#include "views/components/Confirm.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The expense-type panel of the Expenses screen and its add/edit form.
class tst_ExpensesViewTypes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, and for a data-driven test
    // around each data row, so the accept and the cancel run of the delete test both find the Taxi
    // type.
    void init();
    void cleanup();

    void listsSeededTypesInDescriptionOrder();
    void saveRefusesEmptyDescription();
    void twoNewTypesGetNewIds();
    void editKeepsIdAndMovesInOrder();
    void closeDiscardsTheForm();
    void deleteAsksFirstAndTakesItsExpenses_data();
    void deleteAsksFirstAndTakesItsExpenses();

private:
    void openTypes(const ExpensesScreenDriver &screen) const;
};

void tst_ExpensesViewTypes::init()
{
    TestEnvironment::freshDatabase();
}

void tst_ExpensesViewTypes::cleanup()
{
    // A test may have installed a chooser whose lambda refers to its own local variables. Those
    // are gone once the test returns, so the chooser is taken out here, also after a failed check.
    Platform::setFileChooser({});
}

// Takes a new screen to the type panel. A failed QCOMPARE returns only from this helper, so the
// failure is recorded but the calling test still runs on.
void tst_ExpensesViewTypes::openTypes(const ExpensesScreenDriver &screen) const
{
    screen.closeMessage();
    screen.menu(QStringLiteral("mnuManExpTyp"));
    QCOMPARE(screen.panel(), QStringLiteral("pnlExpType"));
}

void tst_ExpensesViewTypes::listsSeededTypesInDescriptionOrder()
{
    ExpensesScreenDriver screen;
    openTypes(screen);
    const QStringList titles = screen.rowTitles(QStringLiteral("lstExpTypes"));
    QCOMPARE(titles.size(), 14);
    // QString's less-than compares character codes, so this expects an order in which capitals
    // come before small letters; the store's order of the seeded names must agree with it.
    QStringList sorted = titles;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(titles, sorted);
    QVERIFY(!screen.isShown(QStringLiteral("pnlAddExpType")));
    QVERIFY(screen.tap(QStringLiteral("btnBack3")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
}

void tst_ExpensesViewTypes::saveRefusesEmptyDescription()
{
    ExpensesScreenDriver screen;
    openTypes(screen);
    QVERIFY(screen.tap(QStringLiteral("btnAddExpType")));
    QVERIFY(screen.isShown(QStringLiteral("pnlAddExpType")));
    QVERIFY(screen.tap(QStringLiteral("btnSaveET")));
    QCOMPARE(screen.message(), QStringLiteral("A description is required."));
    QCOMPARE(screen.view()->alertPopup->startColor(), 0xFF0000u);
    QVERIFY(screen.isShown(QStringLiteral("pnlAddExpType")));
    VelmoraDAO dao;
    QCOMPARE(dao.getExpenseTypes().size(), 14);
}

void tst_ExpensesViewTypes::twoNewTypesGetNewIds()
{
    QTemporaryDir pictures;
    const QString icon = pictures.filePath(QStringLiteral("museum.png"));
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QVERIFY(image.save(icon));
    QString prompt;
    // Answers in place of a file dialog and keeps the prompt for the check below. It holds
    // references to locals, so it may only be called while this test runs.
    Platform::setFileChooser([&](QWidget *, const QString &asked, const QString &, const QStringList &) {
        prompt = asked;
        return icon;
    });

    ExpensesScreenDriver screen;
    openTypes(screen);
    QVERIFY(screen.tap(QStringLiteral("btnAddExpType")));
    screen.type(QStringLiteral("txtETDesc"), QStringLiteral("Museums"));
    QVERIFY(screen.tap(QStringLiteral("btnSelectIcon")));
    QCOMPARE(prompt, QStringLiteral("Please select a image..."));
    // The path is kept as it is behind the prefix, so one that itself starts with a slash has four
    // slashes in a row.
    QCOMPARE(screen.text(QStringLiteral("lblETIconPath")), QStringLiteral("file:///") + icon);
    QVERIFY(!screen.find<QLabel>(QStringLiteral("addETIcon"))->pixmap().isNull());
    QVERIFY(screen.tap(QStringLiteral("btnSaveET")));
    QVERIFY(!screen.isShown(QStringLiteral("pnlAddExpType")));

    // The second type is given no icon. Its empty expIcon below shows that the reopened form did
    // not keep the picture chosen for Museums.
    QVERIFY(screen.tap(QStringLiteral("btnAddExpType")));
    QCOMPARE(screen.text(QStringLiteral("txtETDesc")), QString());
    screen.type(QStringLiteral("txtETDesc"), QStringLiteral("Ferries"));
    QVERIFY(screen.tap(QStringLiteral("btnSaveET")));

    VelmoraDAO dao;
    const QList<ExpenseType> types = dao.getExpenseTypes();
    QCOMPARE(types.size(), 16);
    QList<int> added;
    for (const ExpenseType &type : types) {
        if (type.expDesc == QLatin1String("Museums")) {
            added << type.id;
            QCOMPARE(type.expIcon, QStringLiteral("file:///") + icon);
        } else if (type.expDesc == QLatin1String("Ferries")) {
            added << type.id;
            QCOMPARE(type.expIcon, QString(QLatin1String("")));
        }
    }
    // The types are read in description order, so Ferries is met before Museums, and ids handed
    // out in order of saving are gathered as 16, 15. Sorting makes the check independent of that.
    std::sort(added.begin(), added.end());
    QCOMPARE(added, (QList<int>{15, 16}));
    QVERIFY(screen.rowTitles(QStringLiteral("lstExpTypes")).contains(QStringLiteral("Museums")));
    QVERIFY(screen.rowTitles(QStringLiteral("lstExpTypes")).contains(QStringLiteral("Ferries")));
}

void tst_ExpensesViewTypes::editKeepsIdAndMovesInOrder()
{
    VelmoraDAO dao;
    const int trip = ExpensesData::addTrip(dao, QStringLiteral("Lima"));
    ExpensesData::addExpense(dao, trip, 3, 10, 1);
    ExpensesScreenDriver screen;
    openTypes(screen);
    const int row = int(screen.rowTitles(QStringLiteral("lstExpTypes")).indexOf(QStringLiteral("Taxi")));
    QVERIFY(row >= 0);
    QVERIFY(screen.tapRow(QStringLiteral("lstExpTypes"), row));
    QVERIFY(screen.isShown(QStringLiteral("pnlAddExpType")));
    QCOMPARE(screen.text(QStringLiteral("lblExpTypeID")), QStringLiteral("3"));
    QCOMPARE(screen.text(QStringLiteral("txtETDesc")), QStringLiteral("Taxi"));
    QCOMPARE(screen.text(QStringLiteral("lblETIconPath")), QStringLiteral("/assets/icons/taxi.png"));
    QVERIFY(!screen.find<QLabel>(QStringLiteral("addETIcon"))->pixmap().isNull());

    screen.find<QLineEdit>(QStringLiteral("txtETDesc"))->clear();
    screen.type(QStringLiteral("txtETDesc"), QStringLiteral("Cabs"));
    QVERIFY(screen.tap(QStringLiteral("btnSaveET")));
    const QStringList titles = screen.rowTitles(QStringLiteral("lstExpTypes"));
    QVERIFY(!titles.contains(QStringLiteral("Taxi")));
    QVERIFY(titles.indexOf(QStringLiteral("Cabs")) < titles.indexOf(QStringLiteral("Camping")));
    // Id 3 now carries the new name and the count is still 14, so the save changed the row and did
    // not add one.
    QCOMPARE(dao.getExpenseType(QStringLiteral("3")).first().expDesc, QStringLiteral("Cabs"));
    QCOMPARE(dao.getExpenseTypes().size(), 14);

    // The trip's expense filed under it shows the new description.
    QVERIFY(screen.tap(QStringLiteral("btnBack3")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTripExpenses")), QStringList{QStringLiteral("Cabs")});
}

void tst_ExpensesViewTypes::closeDiscardsTheForm()
{
    ExpensesScreenDriver screen;
    openTypes(screen);
    QVERIFY(screen.tapRow(QStringLiteral("lstExpTypes"), 0));
    // Opening a row loads its description, and this text goes into the form only. After closing,
    // the field must be empty and the first type in the store must not end with it.
    screen.type(QStringLiteral("txtETDesc"), QStringLiteral(" changed"));
    QVERIFY(screen.tap(QStringLiteral("btnCloseET")));
    QVERIFY(!screen.isShown(QStringLiteral("pnlAddExpType")));
    QCOMPARE(screen.text(QStringLiteral("txtETDesc")), QString());
    VelmoraDAO dao;
    QVERIFY(!dao.getExpenseTypes().first().expDesc.endsWith(QLatin1String(" changed")));
}

void tst_ExpensesViewTypes::deleteAsksFirstAndTakesItsExpenses_data()
{
    // Must supply the boolean column named accept, which the test fetches; QFETCH cannot do
    // without it.
    ExpensesData::acceptOrCancel();
}

void tst_ExpensesViewTypes::deleteAsksFirstAndTakesItsExpenses()
{
    QFETCH(bool, accept);
    VelmoraDAO dao;
    const int trip = ExpensesData::addTrip(dao, QStringLiteral("Lima"));
    // Two expenses under different types and with different amounts, so that the list and the
    // total both tell which one went: 10 + 20 = 30 before, 20 once the Taxi expense is deleted.
    ExpensesData::addExpense(dao, trip, 3, 10, 1, QStringLiteral("cab"));
    ExpensesData::addExpense(dao, trip, 5, 20, 1, QStringLiteral("dinner"));
    ExpensesScreenDriver screen;
    openTypes(screen);
    const int row = int(screen.rowTitles(QStringLiteral("lstExpTypes")).indexOf(QStringLiteral("Taxi")));
    QVERIFY(screen.rowOption(QStringLiteral("lstExpTypes"), row, Options::OPT_DELETE));
    QVERIFY(screen.openConfirm());
    QCOMPARE(screen.openConfirm()->title(), QStringLiteral("Delete Expense Type"));
    QCOMPARE(screen.openConfirm()->message(),
             QStringLiteral("Are you sure you want \nto delete this expense type? \nNOTE:\nAll related expenses will also be deleted."));
    QVERIFY(screen.answer(accept));
    QCOMPARE(screen.rowTitles(QStringLiteral("lstExpTypes")).contains(QStringLiteral("Taxi")), !accept);

    QVERIFY(screen.tap(QStringLiteral("btnBack3")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QStringList descriptions;
    for (const QStringList &expense : screen.rows(QStringLiteral("lstTripExpenses")))
        descriptions << expense.value(1);
    QCOMPARE(descriptions, accept ? QStringList{QStringLiteral("dinner")}
                                  : (QStringList{QStringLiteral("dinner"), QStringLiteral("cab")}));
    QCOMPARE(dao.getTripExpensesTotal(QString::number(trip)),
             accept ? QStringLiteral("CAD 20.00||EUR 20.00") : QStringLiteral("CAD 30.00||EUR 30.00"));
}

VELMORA_TEST_MAIN(tst_ExpensesViewTypes)
#include "tst_ExpensesViewTypes.moc"
