// Takes a picture of every screen and dialog, light and dark, at phone and tablet size, with
// a small made-up set of trips, into the folder given (docs/screenshots), then in each other
// language into a subfolder named by its code, and contact sheets
// into a second folder if one is given. Run under
// QT_QPA_PLATFORM=offscreen or xvfb-run; it uses a data folder of its own.
#include "platform/Clock.h"
#include "VelmoraApp.h"
#include "backup/PhotoStore.h"
#include "model/ReceiptStore.h"
#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "sync/SyncService.h"
#include "platform/Platform.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/components/AppLanguage.h"
#include "views/components/ListSelector.h"
#include "views/components/PopupDialog.h"
#include "views/components/Theme.h"
#include "views/sync/ShareView.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScrollArea>
#include "views/expenses/ExpenseForm.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

namespace {

// Kyoto is shared by three: two dinners paid by the traveller, a ryokan paid by Aiko and split
// by exact amounts.
void seedCompanions(VelmoraDAO &dao, int kyoto)
{
    CompanionStore companions(dao.sqlConnection());
    const int aiko = companions.addMember(kyoto, QStringLiteral("Aiko"));
    const int ben = companions.addMember(kyoto, QStringLiteral("Ben"));
    const auto expense = [&](int type, double amount, const QString &what, const CompanionStore::Split &split) {
        Expense e;
        e.trip_id = kyoto;
        e.expType_id = type;
        e.paidCurrency = QStringLiteral("JPY");
        e.homeCurrency = QStringLiteral("CAD");
        e.expDate = QStringLiteral("October 13, 2025");
        e.amount = amount;
        e.exchangeRate = 0.0091;
        e.description = what;
        dao.createExpense(e);
        companions.saveSplit(e.id, split);
    };
    const QList<QPair<int, qint64>> everyone{{CompanionStore::ME, 1}, {aiko, 1}, {ben, 1}};
    expense(1, 9600, QStringLiteral("Kaiseki dinner"), {CompanionStore::ME, ExpenseSplit::Mode::Equally, everyone});
    expense(2, 54000, QStringLiteral("Ryokan, two nights"),
            {aiko, ExpenseSplit::Mode::Exact, {{CompanionStore::ME, 18000}, {aiko, 18000}, {ben, 18000}}});
    expense(1, 4200, QStringLiteral("Ramen in Gion"),
            {ben, ExpenseSplit::Mode::Equally, {{CompanionStore::ME, 1}, {aiko, 0}, {ben, 1}}});
}

void seed()
{
    VelmoraDAO dao;
    const auto trip = [&dao](const QString &title, const QString &date, const QString &home, const QString &foreign) {
        Trips t;
        t.title = title;
        t.description = QStringLiteral("Tiles, trams and pastéis de nata");
        t.tripDate = date;
        t.homeCurrency = home;
        t.tripCurrency = foreign;
        t.tripPhoto = QStringLiteral("");
        dao.createTrip(t);
    };
    trip(QStringLiteral("Summer in Lisbon & London"), QStringLiteral("July 4, 2025"), QStringLiteral("CAD"),
         QStringLiteral("EUR"));
    trip(QStringLiteral("Kyoto in autumn"), QStringLiteral("October 12, 2025"), QStringLiteral("CAD"),
         QStringLiteral("JPY"));
    const int lisbon = dao.getTrips().last().id;
    const auto expense = [&](int type, const QString &date, double amount, const QString &what) {
        Expense e;
        e.trip_id = lisbon;
        e.expType_id = type;
        e.paidCurrency = QStringLiteral("EUR");
        e.homeCurrency = QStringLiteral("CAD");
        e.expDate = date;
        e.amount = amount;
        e.exchangeRate = 1.4712;
        e.description = what;
        dao.createExpense(e);
    };
    expense(3, QStringLiteral("July 4, 2025"), 18.5, QStringLiteral("Airport to Alfama"));
    expense(1, QStringLiteral("July 5, 2025"), 42.8, QStringLiteral("Dinner at the harbour"));
    expense(2, QStringLiteral("July 6, 2025"), 230, QStringLiteral("Hotel, two nights"));
    seedCompanions(dao, dao.getTrips().first().id);
    Plan plan;
    plan.trip_id = lisbon;
    plan.when_month = QStringLiteral("July");
    plan.when_day = QStringLiteral("5");
    plan.when_year = QStringLiteral("2025");
    plan.when_hour = QStringLiteral("10");
    plan.when_minute = QStringLiteral("30");
    plan.plan_what = QStringLiteral("Tram 28 to the castle");
    plan.plan_where = QStringLiteral("Martim Moniz");
    plan.info = QStringLiteral("Get there early");
    dao.createPlan(plan);
    for (const QString &item : {QStringLiteral("Passport"), QStringLiteral("Sun hat"), QStringLiteral("Adapter plug")}) {
        Packlist p;
        p.trip_id = lisbon;
        p.item = item;
        dao.createPacklistItem(p);
    }
    Link link;
    link.name = QStringLiteral("Lisbon metro");
    link.url = QStringLiteral("metrolisboa.pt/en/");
    dao.createLink(link);
    Contact contact;
    contact.name = QStringLiteral("Hotel Alfama");
    contact.phone = QStringLiteral("+351 21 000 0000");
    dao.createContact(contact);
}

// Where a row's menu icon sits: at its end, which right to left is on the left.
QPoint iconSpot(const QListView *view, const QRect &row)
{
    return QPoint(view->isRightToLeft() ? row.left() + 20 : row.right() - 20, row.center().y());
}

class Camera {
public:
    Camera(const QString &folder, const QString &prefix)
        : m_folder(folder), m_prefix(prefix)
    {
    }

    VelmoraApp app;

    void shoot(const QString &name)
    {
        QTest::qWait(60);
        app.mainWindow()->grab().save(QDir(m_folder).filePath(m_prefix + name + QStringLiteral(".png")));
    }
    TabView *screen() const { return app.navigator(app.tabs()->currentIndex())->topView(); }
    template <class W = QWidget>
    W *find(const QString &name) const { return app.mainWindow()->findChild<W *>(name); }
    void tap(const QString &name)
    {
        for (QWidget *w : app.mainWindow()->findChildren<QWidget *>(name)) {
            if (w->isVisible()) {
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                QTest::qWait(30);
                return;
            }
        }
        qWarning("not visible: %s", qPrintable(name));
    }
    void trigger(const QString &action) { app.mainWindow()->findChild<QAction *>(action)->trigger(); }
    void tapRow(const QString &list, int row, bool icon = false)
    {
        for (QListView *view : app.mainWindow()->findChildren<QListView *>(list)) {
            if (!view->isVisible())
                continue;
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              icon ? iconSpot(view, rect) : rect.center());
            QTest::qWait(30);
            return;
        }
    }
    // The row of the visible list whose first line is title; -1 for none.
    int rowOf(const QString &list, const QString &title) const
    {
        for (QListView *view : app.mainWindow()->findChildren<QListView *>(list)) {
            if (!view->isVisible())
                continue;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QStringList lines = index.data(RowRole::Lines).toStringList();
                if (lines.value(0) == title || index.data().toString() == title)
                    return row;
            }
        }
        return -1;
    }
    // Scrolls the form holding name to it and taps it.
    void tapInForm(const QString &name)
    {
        if (auto *widget = find(name)) {
            for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(w)) {
                    area->ensureWidgetVisible(widget);
                    break;
                }
            }
        }
        QTest::qWait(30);
        tap(name);
    }
    void escape()
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : app.mainWindow(), Qt::Key_Escape);
    }
    void tab(int index)
    {
        app.tabs()->setCurrentIndex(index);
        QTest::qWait(30);
        closeMessage();
    }
    void closeMessage()
    {
        if (auto *close = find<QAbstractButton>(QStringLiteral("btnClose")); close && close->isVisible())
            close->click();
    }

private:
    QString m_folder;
    QString m_prefix;
};

// The page holding the widget scrolls it into sight.
void scrollTo(QWidget *widget)
{
    QTest::qWait(30); // the page lays out what was just typed first
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<QScrollArea *>(up)) {
            page->ensureWidgetVisible(widget, 0, 0);
            return;
        }
    }
}

// 12,000 yen on a card that charged 112.40 Canadian dollars, against the day's 0.0091.
void shootBankCharge(Camera &c)
{
    c.tap(QStringLiteral("btnAddTripExp"));
    auto *form = c.find<ExpenseForm>(QStringLiteral("pnlQuickAdd"));
    c.find<QLineEdit>(QStringLiteral("txtAmount"))->setText(QStringLiteral("12000"));
    form->setHomeCurrency(QStringLiteral("CAD"));
    form->setDateText(QStringLiteral("October 13, 2025"));
    form->showConversion(109.20, 0.0091, QStringLiteral("2025-10-13"));
    c.tap(QStringLiteral("chkBankCharged"));
    c.find<QLineEdit>(QStringLiteral("txtBankCharged"))->setText(QStringLiteral("112.40"));
    scrollTo(c.find(QStringLiteral("lblBankCharge")));
    c.shoot(QStringLiteral("expenses-bank-charged"));
    c.tap(QStringLiteral("btnBack1"));
}

// The same page as a companion's device shows it until its traveller says who they are: the
// trip's log joined here and the owner's name with it, both taken back after the picture.
void shootCompanionsDevice(Camera &c)
{
    VelmoraDAO dao;
    QSqlQuery raw(dao.sqlConnection());
    raw.exec(QStringLiteral("INSERT INTO sync_trip_log (log, trip_id, owner) SELECT 'shot-' || id, id, 0 FROM trips"));
    raw.exec(QStringLiteral("INSERT INTO trip_owner (trip_id, name) SELECT id, 'Olga' FROM trips"));
    c.tapRow(QStringLiteral("lstTrips"), 0, true);
    c.tap(QStringLiteral("optCompanions"));
    c.shoot(QStringLiteral("companions-who-am-i"));
    c.tap(QStringLiteral("btnBackCompanions"));
    raw.exec(QStringLiteral("DELETE FROM trip_owner"));
    raw.exec(QStringLiteral("DELETE FROM sync_trip_log WHERE log LIKE 'shot-%'"));
}

// The trip shared by three: its companions, an expense split by exact amounts that does not
// add up yet, the header of the traveller's share, the balances and the transfers suggested in
// the home currency.
void shootCompanions(Camera &c)
{
    c.tap(QStringLiteral("btnBack3"));
    c.tapRow(QStringLiteral("lstTrips"), 0, true);
    c.tap(QStringLiteral("optCompanions"));
    c.shoot(QStringLiteral("companions-members"));
    c.tap(QStringLiteral("btnBackCompanions"));
    shootCompanionsDevice(c);
    c.tapRow(QStringLiteral("lstTrips"), 0);
    c.tap(QStringLiteral("btnAddTripExp"));
    c.screen()->findChild<QLineEdit *>(QStringLiteral("txtAmount"))->setText(QStringLiteral("12000"));
    c.find<QComboBox>(QStringLiteral("cmbSplitMode"))->setCurrentIndex(2);
    c.find<QLineEdit>(QStringLiteral("txtSplit0"))->setText(QStringLiteral("5000"));
    c.find<QLineEdit>(QStringLiteral("txtSplit1"))->setText(QStringLiteral("4000"));
    scrollTo(c.find(QStringLiteral("lblSplitLeft")));
    c.shoot(QStringLiteral("companions-expense-split"));
    c.tap(QStringLiteral("btnBack1"));
    // The shared trip's header, for the traveller's own parts.
    c.find<QComboBox>(QStringLiteral("cmbTripSpendingFor"))->setCurrentIndex(1);
    c.shoot(QStringLiteral("companions-my-share"));
    c.find<QComboBox>(QStringLiteral("cmbTripSpendingFor"))->setCurrentIndex(0);
    shootBankCharge(c);
    c.tap(QStringLiteral("btnBalances"));
    c.shoot(QStringLiteral("companions-balances"));
    c.find<QComboBox>(QStringLiteral("cmbSettleIn"))->setCurrentIndex(1);
    scrollTo(c.find(QStringLiteral("lblSuggestions")));
    c.shoot(QStringLiteral("companions-settle-up"));
    // The first suggestion's Record mark, at the row's end.
    if (auto *suggestions = c.screen()->findChild<QListView *>(QStringLiteral("lstSuggestions"));
        suggestions && suggestions->model()->rowCount() > 0) {
        const QRect row = suggestions->visualRect(suggestions->model()->index(0, 0));
        QTest::mouseClick(suggestions->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 20, row.center().y()));
    }
    QTest::qWait(30);
    c.tap(QStringLiteral("btnBackBalances"));
    c.shoot(QStringLiteral("companions-trip-transfers"));
    // Every pass starts from the same balances: the transfer goes again.
    VelmoraDAO dao;
    CompanionStore companions(dao.sqlConnection());
    for (const CompanionStore::Settlement &s : companions.settlements(dao.getTrips().first().id))
        companions.deleteSettlement(s.id);
    c.tap(QStringLiteral("btnBack2"));
}

// A trip's Share page before and after an invitation code (the code as the relay would answer:
// the pictures are taken without one), and joining a trip in Utilities → Sync.
void shootShare(Camera &c)
{
    c.tapRow(QStringLiteral("lstTrips"), 0, true);
    c.tap(QStringLiteral("optShare"));
    c.shoot(QStringLiteral("share-trip"));
    if (auto *page = qobject_cast<ShareView *>(c.screen()); page && SyncService::current())
        emit SyncService::current()->tripCode(page->trip().id, QStringLiteral("K7M2Q-9XR4T"));
    c.shoot(QStringLiteral("share-code"));
    c.tap(QStringLiteral("btnBackShare"));
}

void shootJoinTrip(Camera &c)
{
    c.trigger(QStringLiteral("mnuSync"));
    if (auto *code = c.find<QLineEdit>(QStringLiteral("txtJoinTripCode")))
        code->setText(QStringLiteral("K7M2Q-9XR4T"));
    c.shoot(QStringLiteral("utilities-sync-join"));
    if (auto *code = c.find<QLineEdit>(QStringLiteral("txtJoinTripCode")))
        code->clear();
}

// The balances report of the shared trip.
void shootBalancesReport(Camera &c)
{
    c.tap(QStringLiteral("btnFilter"));
    c.tap(QStringLiteral("rdoTripBalances"));
    c.tap(QStringLiteral("btnTrip"));
    c.tapRow(QStringLiteral("lstItems"), std::max(0, c.rowOf(QStringLiteral("lstItems"), QStringLiteral("Kyoto in autumn"))));
    c.tap(QStringLiteral("btnGenerate"));
    c.shoot(QStringLiteral("reports-balances"));
}

void shootAll(const QString &folder, const QString &prefix, const QSize &size)
{
    Camera c(folder, prefix);
    c.app.mainWindow()->resize(size);
    c.app.show();
    if (!QTest::qWaitForWindowExposed(c.app.mainWindow()))
        qWarning("window not shown");
    // Under a bare X server no window manager gives the window focus, and keys need it.
    c.app.mainWindow()->activateWindow();
    if (!QTest::qWaitForWindowActive(c.app.mainWindow()))
        qWarning("window not active");
    c.closeMessage();
    c.shoot(QStringLiteral("expenses-trips"));
    c.tapRow(QStringLiteral("lstTrips"), 1, true);
    c.shoot(QStringLiteral("expenses-trip-options"));
    c.tap(QStringLiteral("optDelete"));
    c.shoot(QStringLiteral("expenses-delete-confirm"));
    c.escape();
    c.tapRow(QStringLiteral("lstTrips"), 1);
    c.shoot(QStringLiteral("expenses-trip-expenses"));
    c.tap(QStringLiteral("btnSpending"));
    c.shoot(QStringLiteral("expenses-spending"));
    c.tap(QStringLiteral("btnByDay"));
    c.shoot(QStringLiteral("expenses-spending-days"));
    c.escape();
    c.tap(QStringLiteral("btnAddTripExp"));
    c.shoot(QStringLiteral("expenses-expense-form"));
    c.tap(QStringLiteral("txtExpDate"));
    c.shoot(QStringLiteral("expenses-date-picker"));
    c.escape();
    c.tap(QStringLiteral("btnCalculator"));
    c.shoot(QStringLiteral("expenses-calculator"));
    c.tap(QStringLiteral("btnCloseCalc"));
    c.tap(QStringLiteral("btnSave1"));
    c.shoot(QStringLiteral("expenses-refused"));
    c.closeMessage();
    c.tap(QStringLiteral("txtPaidCurr"));
    if (auto *filter = c.find<QWidget>(QStringLiteral("txtFilter")))
        QTest::keyClicks(filter, QStringLiteral("dollar"));
    c.shoot(QStringLiteral("expenses-currency-search"));
    c.escape();
    c.trigger(QStringLiteral("mnuAdd"));
    c.shoot(QStringLiteral("expenses-trip-form"));
    c.trigger(QStringLiteral("mnuManExpTyp"));
    c.shoot(QStringLiteral("expenses-types"));
    shootCompanions(c);
    shootShare(c);

    c.tab(VelmoraApp::PlannerTab);
    c.shoot(QStringLiteral("planner-plans"));
    c.tapRow(QStringLiteral("lstPlans"), 0);
    c.shoot(QStringLiteral("planner-form"));

    c.tab(VelmoraApp::ReportsTab);
    c.shoot(QStringLiteral("reports-filters"));
    c.tap(QStringLiteral("rdoTripExp"));
    c.tap(QStringLiteral("btnTrip"));
    c.tapRow(QStringLiteral("lstItems"), 1);
    c.tap(QStringLiteral("btnGenerate"));
    c.shoot(QStringLiteral("reports-report"));
    shootBalancesReport(c);

    c.tab(VelmoraApp::UtilitiesTab);
    c.tap(QStringLiteral("btnTrip"));
    c.tapRow(QStringLiteral("lstItems"), 1);
    c.shoot(QStringLiteral("utilities-packing"));
    c.trigger(QStringLiteral("mnuLinks"));
    c.shoot(QStringLiteral("utilities-links"));
    c.trigger(QStringLiteral("mnuContacts"));
    c.shoot(QStringLiteral("utilities-contacts"));
    c.trigger(QStringLiteral("mnuCurrExc"));
    c.shoot(QStringLiteral("utilities-converter"));
    c.trigger(QStringLiteral("mnuSync"));
    c.shoot(QStringLiteral("utilities-sync"));
    shootJoinTrip(c);
    c.trigger(QStringLiteral("mnuAppearance"));
    c.shoot(QStringLiteral("utilities-appearance"));
    c.escape();
}

const QString LONG_TRIP = QStringLiteral("Bali and Lombok");

// A trip counted in rupiah, with its figures running to eight digits, an expense not converted
// and a receipt, to see that no figure is cut anywhere.
void seedLongFigures(const QString &scratch)
{
    VelmoraDAO dao;
    Trips trip;
    trip.title = LONG_TRIP;
    trip.description = QStringLiteral("Rice terraces, ferries and warungs");
    trip.tripDate = QStringLiteral("December 14, 2026");
    trip.homeCurrency = QStringLiteral("IDR");
    trip.tripCurrency = QStringLiteral("USD");
    trip.tripPhoto = QStringLiteral("");
    TripBudget budget;
    budget.endDate = QStringLiteral("December 28, 2026");
    budget.amount = 15000000;
    dao.createTripWithBudget(trip, budget);
    int bali = 0;
    for (const AllTripDetails &each : dao.getTrips()) {
        if (each.title == LONG_TRIP)
            bali = each.id;
    }
    const auto expense = [&](int type, const QString &date, double amount, const QString &paid, double rate,
                             const QString &what) {
        Expense e;
        e.trip_id = bali;
        e.expType_id = type;
        e.paidCurrency = paid;
        e.homeCurrency = rate > 0 ? QStringLiteral("IDR") : QString();
        e.expDate = date;
        e.amount = amount;
        e.exchangeRate = rate > 0 ? rate : std::nan("");
        e.description = what;
        dao.createExpense(e);
    };
    expense(5, QStringLiteral("December 14, 2026"), 2100000, QStringLiteral("IDR"), 1, QStringLiteral("Villa in Ubud"));
    expense(1, QStringLiteral("December 16, 2026"), 635.5, QStringLiteral("USD"), 15800, QStringLiteral("Flight to Lombok"));
    expense(10, QStringLiteral("December 17, 2026"), 185000, QStringLiteral("IDR"), 1, QStringLiteral("Dinner by the beach"));
    expense(3, QStringLiteral("December 18, 2026"), 20, QStringLiteral("EUR"), 0, QStringLiteral("Taxi, paid in euros"));
    // A receipt: a slip of paper with a few printed lines.
    QImage slip(360, 600, QImage::Format_RGB32);
    slip.fill(QColor(0xfafaf5));
    QPainter painter(&slip);
    painter.setPen(QColor(0x37474f));
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    const QStringList lines = {"WARUNG PANTAI", "Jl. Pantai Kuta 7", "", "Nasi goreng    45.000", "Sate ayam      60.000",
                               "Es kelapa      30.000", "Teh manis      20.000", "Ikan bakar     30.000", "",
                               "TOTAL         185.000", "", "Terima kasih!"};
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(24, 30 + i * 42, 320, 40), Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
    painter.end();
    const QString file = QDir(scratch).filePath(QStringLiteral("receipt.png"));
    slip.save(file);
    for (const AllTripDetails &e : dao.getTripExpenses(QString::number(bali))) {
        if (e.description == QLatin1String("Dinner by the beach"))
            ReceiptStore(dao.sqlConnection()).setReceipt(e.id, PhotoStore::keep(file));
    }
}

// The long trip in the trips list, its header, its charts, its receipt and its report.
void shootLongFigures(const QString &folder, const QString &prefix, const QSize &size)
{
    Camera c(folder, prefix);
    c.app.mainWindow()->resize(size);
    c.app.show();
    if (!QTest::qWaitForWindowExposed(c.app.mainWindow()))
        qWarning("window not shown");
    c.app.mainWindow()->activateWindow();
    c.closeMessage();
    c.shoot(QStringLiteral("figures-trips"));
    c.tapRow(QStringLiteral("lstTrips"), c.rowOf(QStringLiteral("lstTrips"), LONG_TRIP));
    c.shoot(QStringLiteral("figures-trip-expenses"));
    c.tap(QStringLiteral("btnSpending"));
    c.shoot(QStringLiteral("figures-spending"));
    c.escape();
    c.tapRow(QStringLiteral("lstTripExpenses"), c.rowOf(QStringLiteral("lstTripExpenses"), QStringLiteral("Food and Drink")));
    c.tapInForm(QStringLiteral("imgReceipt"));
    c.shoot(QStringLiteral("figures-receipt"));
    c.escape();
    c.escape();
    c.tab(VelmoraApp::ReportsTab);
    c.tap(QStringLiteral("rdoTripExp"));
    c.tap(QStringLiteral("btnTrip"));
    c.tapRow(QStringLiteral("lstItems"), c.rowOf(QStringLiteral("lstItems"), LONG_TRIP));
    c.tap(QStringLiteral("btnGenerate"));
    c.shoot(QStringLiteral("figures-report"));
}

// All pictures of one look and size on one page, small, to look over them at a glance.
void contactSheet(const QString &folder, const QString &prefix, const QString &sheet)
{
    // Sorted by name, so the pictures of one tab stand together thanks to the shared start of
    // their names.
    const QStringList names = QDir(folder).entryList({prefix + QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return;
    // Pictures are shown at half size, and the first sets the cell for all, which fits because one
    // prefix means one window size. A 400 x 720 phone picture gives 200 x 360 cells in 6 columns,
    // a 1280 x 800 tablet picture 640 x 400 cells in 3.
    const QSize cell = QImage(QDir(folder).filePath(names.first())).size() / 2;
    const int columns = cell.width() > 400 ? 3 : 6;
    // Rows are rounded up: 21 pictures in 6 columns need (21 + 5) / 6 = 4 rows, in 3 columns 7.
    QImage page(cell.width() * columns, cell.height() * int((names.size() + columns - 1) / columns), QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fills row by row: in 6 columns, picture 7 lands in column 1 of row 1.
    for (int i = 0; i < names.size(); ++i)
        painter.drawImage(QRect(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell),
                          QImage(QDir(folder).filePath(names.at(i))));
    painter.end();
    page.save(sheet);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);
    VelmoraApp::initialize(app);
    // The same pictures on any day (budget days left, "today" in forms), unless VELMORA_CLOCK says.
    if (qEnvironmentVariableIsEmpty("VELMORA_CLOCK"))
        Clock::set(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    seed();
    for (Theme::Mode mode : {Theme::Light, Theme::Dark}) {
        Theme::setMode(mode);
        const QString look = Theme::modeKey(mode);
        shootAll(folder, look + QStringLiteral("-phone-"), QSize(400, 720));
        shootAll(folder, look + QStringLiteral("-tablet-"), QSize(1280, 800));
    }
    // Every screen in each of the other languages (phone, light) into a folder per language;
    // Arabic, which mirrors the screens, also on a tablet and in dark.
    Theme::setMode(Theme::Light);
    for (const QString &code : AppLanguage::codes()) {
        if (code == QLatin1String("en"))
            continue;
        const QString languageFolder = QDir(folder).filePath(code);
        QDir().mkpath(languageFolder);
        AppLanguage::apply(app, QLocale(code));
        shootAll(languageFolder, QStringLiteral("light-phone-"), QSize(400, 720));
        if (code == QLatin1String("ar")) {
            shootAll(languageFolder, QStringLiteral("light-tablet-"), QSize(1280, 800));
            Theme::setMode(Theme::Dark);
            shootAll(languageFolder, QStringLiteral("dark-phone-"), QSize(400, 720));
            Theme::setMode(Theme::Light);
        }
    }
    AppLanguage::apply(app, QLocale(QLocale::English));
    // Last, not to move the other pictures' rows: the long figures in English, phone and
    // tablet, and on a phone in German and French, whose words are longer.
    seedLongFigures(home.path());
    shootLongFigures(folder, QStringLiteral("light-phone-"), QSize(400, 720));
    shootLongFigures(folder, QStringLiteral("light-tablet-"), QSize(1280, 800));
    for (const QString &code : {QStringLiteral("de"), QStringLiteral("fr")}) {
        AppLanguage::apply(app, QLocale(code));
        shootLongFigures(QDir(folder).filePath(code), QStringLiteral("light-phone-"), QSize(400, 720));
    }
    AppLanguage::apply(app, QLocale(QLocale::English));
    // A second folder, if given, gets one contact sheet per look and size.
    if (argc > 2) {
        for (const QString &prefix : {QStringLiteral("light-phone-"), QStringLiteral("dark-phone-"),
                                      QStringLiteral("light-tablet-"), QStringLiteral("dark-tablet-")})
            contactSheet(folder, prefix, QDir(QString::fromLocal8Bit(argv[2])).filePath(prefix + QStringLiteral("sheet.png")));
    }
    return 0;
}
