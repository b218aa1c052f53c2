#include "views/expenses/ExpensesView.h"

#include "views/helpers/ExpenseTypeName.h"
#include "model/DataEvents.h"
#include "platform/Clock.h"

#include "backup/PhotoStore.h"
#include "export/DataExport.h"
#include "model/ReceiptStore.h"
#include "views/components/Theme.h"
#include "platform/FormService.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "views/expenses/CalculatorOverlay.h"
#include "views/common/EmptyListHint.h"
#include "views/common/ExchangeText.h"
#include "views/common/FileExport.h"
#include "views/expenses/ExpenseForm.h"
#include "views/expenses/ExpenseTypesPanel.h"
#include "views/expenses/PendingConversions.h"
#include "views/expenses/FormParts.h"
#include "views/expenses/ReceiptField.h"
#include "views/common/IconButton.h"
#include "views/common/NumberFormat.h"
#include "views/planner/PlannerView.h"
#include "views/common/ScreenHeader.h"
#include "views/common/TabNavigator.h"
#include "views/expenses/DateField.h"
#include "views/common/TouchList.h"
#include "views/expenses/SpendingView.h"
#include "views/companions/BalancesView.h"
#include "views/companions/CompanionsView.h"
#include "views/companions/SplitEditor.h"
#include "model/BankChargeStore.h"
#include "views/companions/BankCharge.h"
#include "views/companions/TripTransfers.h"
#include "model/CompanionStore.h"
#include "views/common/WideLayout.h"
#include "views/common/StoreTask.h"
#include "views/expenses/TripForm.h"
#include "views/expenses/TripSpendingHeader.h"
#include "views/expenses/TripSpentLines.h"
#include "views/common/SpendingText.h"
#include "trips/RateDate.h"
#include "trips/TripFigures.h"
#include "trips/TypedAmount.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Up to this many expenses in the store, the trips' spent lines are added up at once.

const QString SOURCE_TRIPS = QStringLiteral("trips");
const QString SOURCE_EXPENSES = QStringLiteral("texps");
const QString SOURCE_TYPES = QStringLiteral("expty");
const QStringList IMAGE_PATTERNS = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                    QStringLiteral("*.JPG"), QStringLiteral("*.PNG")};
constexpr int TRIP_PHOTO_HEIGHT = 160;

// The screen's own parts; the application style gives the rest.
const char *const EXPENSES_STYLE = R"(
QWidget[actionBar="true"] { background: @surface; border-top: 1px solid @line; }
QLabel[fieldCaption="true"] { color: @muted; font-size: 14px; font-weight: bold; padding-top: 8px; }
QLabel[fieldNote="true"] { color: @muted; font-size: 14px; }
QLabel[convertedAmount="true"] { font-size: 18px; font-weight: bold; color: @accentText; }
QLabel#lblBaseCurr { font-size: 18px; font-weight: bold; color: @accentText; }
QLabel[convertedAmount="true"][notConverted="true"], QLabel#lblBaseCurr[notConverted="true"] { color: @muted; }
QLabel#lblInfo { color: @warnText; background: @warnBg; border-radius: 8px; padding: 6px 8px; }
QLabel[picturePreview="true"] { background: @line; border-radius: 10px; }
QLabel[emptyNote="true"] { color: @muted; font-size: 16px; padding: 24px; }
QWidget[formCard="true"] { background: @surface; border-bottom: 1px solid @line; }
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QFrame#grpCalculator { background: @surface; border-radius: 16px; }
QLabel[overlayTitle="true"] { font-size: 18px; font-weight: bold; }
QMenu::item { padding: 12px 24px; font-size: 17px; }
)";

void detach(QObject *dialog, QObject *screen)
{
    dialog->disconnect(screen);
}

template <class Record>
std::optional<Record> selectedRecord(const QListView *list, const RecordListModel<Record> *model)
{
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    if (rows.isEmpty() || rows.first().row() >= model->rowCount())
        return std::nullopt;
    return model->record(rows.first().row());
}

// The first currency text whose code is `code`; empty when there is none.
QString currencyTextFor(const QStringList &currencyTexts, const QString &code)
{
    for (const QString &text : currencyTexts) {
        if (ExchangeText::currencyCode(text) == code)
            return text;
    }
    return QString();
}

} // namespace

ExpensesView::ExpensesView(QWidget *parent)
    : TabView(tr("Expenses"),
              {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , tripdate(Clock::now())
    , date1(tripdate)
    , exsrv(new FormService(Settings::conversionServiceUrl(), this))
    , pendingConversions(new PendingConversions(dbsrv, this))
    , m_layout(new QVBoxLayout(this))
    , m_spentLines(new TripSpentLines(this))
    , m_totals(new StoreTask(this))
{
    loadAtCreation();
    Theme::style(this, EXPENSES_STYLE);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(buildTopBar());
    // The trips beside the other panels: on a tablet the trips stay beside a trip's expenses.
    auto *panes = new QHBoxLayout;
    panes->setSpacing(0);
    auto *detail = new QVBoxLayout;
    m_detail = detail;
    // No stretch factors: an empty side (all its panels hidden) then takes no room.
    panes->addWidget(buildTripsPanel());
    panes->addLayout(detail);
    m_layout->addLayout(panes, 1);
    pnlAddTrip = new TripForm(this);
    pnlAddTrip->setObjectName(QStringLiteral("pnlAddTrip"));
    detail->addWidget(pnlAddTrip, 1);
    pnlQuickAdd = new ExpenseForm(this);
    pnlQuickAdd->setObjectName(QStringLiteral("pnlQuickAdd"));
    detail->addWidget(pnlQuickAdd, 1);
    detail->addWidget(buildTripExpensesPanel(), 1);
    pnlExpType = new ExpenseTypesPanel(this);
    pnlExpType->setObjectName(QStringLiteral("pnlExpType"));
    setPanelTitle(pnlExpType, tr("Expense Types"));
    new ExpenseTypeRowDelegate(pnlExpType->lstExpTypes);
    m_typesModel = ExpenseTypeRowDelegate::createModel(this);
    pnlExpType->lstExpTypes->setModel(m_typesModel);
    detail->addWidget(pnlExpType, 1);
    grpCalculator = new CalculatorOverlay(this);
    buildMenu();

    connectTripForm();
    connectExpenseForm();
    connectTypesPanel();
    connectLists();
    connect(exsrv, &FormService::answered, this, [this](const FormService::Answer &answer) {
        guarded([&] { exsrv_result(answer); });
    });
    connect(exsrv, &FormService::failed, this, &ExpensesView::conversionFault);
    listenToStore();

    m_tripsModel->setRecords(dsTrips);
    showPanel(pnlTrips);
    // At start, every expense saved without a rate is asked for again, once the screen is up.
    QTimer::singleShot(0, pendingConversions, [this] { pendingConversions->convertTrip(QString()); });
}

void ExpensesView::loadData()
{
    dsTrips = dbsrv.getTrips();
    ddCurr = dbsrv.getCurrencies();
}

ExpensesView::~ExpensesView() = default;

void ExpensesView::onActivated()
{
    // A trip deleted here leaves the list read before it; a return to the screen must not
    // offer that trip again.
    dsTrips = dbsrv.getTrips();
    if (dsTrips.isEmpty())
        showStartAdvice();
    showTrips(dsTrips);
    // Back from the charts or another tab: expenses may have changed meanwhile.
    if (!pnlTripExpenses->isHidden() && m_openTrip) {
        showExpenses(QString::number(*m_openTrip));
        showBalancesButton();
    }
}

// ---- Building

QWidget *ExpensesView::buildTopBar()
{
    m_header = new ScreenHeader(QStringLiteral("lblPanelTitle"), this);
    m_header->setObjectName(QStringLiteral("barTop"));
    lblPanelTitle = m_header->titleLabel();
    btnAdd = makeIconButton(QStringLiteral("btnAdd"), QStringLiteral("add"), tr("Add Trip"), m_header);
    btnAddExp = makeIconButton(QStringLiteral("btnAddExp"), QStringLiteral("tab_expenses"), tr("Add Expense"),
                               m_header);
    btnManExpTyp = makeIconButton(QStringLiteral("btnManExpTyp"), QStringLiteral("edit"), tr("Expense Types"),
                                  m_header);
    for (QToolButton *button : {btnAdd, btnAddExp, btnManExpTyp}) {
        m_header->addActionButton(button);
        addTwinButton(button);
    }
    btnMenu = makeIconButton(QStringLiteral("btnMenu"), QStringLiteral("menu"), tr("Menu"), m_header);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuExpenses"));
    m_header->addMenuButton(btnMenu, m_menu);
    return m_header;
}

QWidget *ExpensesView::buildTripsPanel()
{
    pnlTrips = new QWidget(this);
    pnlTrips->setObjectName(QStringLiteral("pnlTrips"));
    setPanelTitle(pnlTrips, tr("My Trips"));
    lstTrips = new QListView(pnlTrips);
    lstTrips->setObjectName(QStringLiteral("lstTrips"));
    makeTouchList(lstTrips);
    new TripRowDelegate(lstTrips);
    m_tripsModel = TripRowDelegate::createModel(
        [this](const AllTripDetails &trip) { return m_spentLines->line(trip.id); }, this);
    lstTrips->setModel(m_tripsModel);
    btnFirstTrip = (new EmptyListHint(lstTrips, tr("No trips yet."), tr("Add a trip")))->actionButton();
    auto *layout = new QVBoxLayout(pnlTrips);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstTrips);
    return pnlTrips;
}

QWidget *ExpensesView::buildTripExpensesPanel()
{
    pnlTripExpenses = new QWidget(this);
    pnlTripExpenses->setObjectName(QStringLiteral("pnlTripExpenses"));
    imgTripPhoto = new QLabel(pnlTripExpenses);
    imgTripPhoto->setObjectName(QStringLiteral("imgTripPhoto"));
    imgTripPhoto->setAlignment(Qt::AlignCenter);
    // The banner is cut to the screen's width; it must never widen the window.
    imgTripPhoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblTripID2 = FormParts::hiddenText(QStringLiteral("lblTripID2"), pnlTripExpenses);
    m_tripSpending = new TripSpendingHeader(pnlTripExpenses);
    m_tripSpending->setObjectName(QStringLiteral("grpTripSpending"));
    lstTripExpenses = new QListView(pnlTripExpenses);
    lstTripExpenses->setObjectName(QStringLiteral("lstTripExpenses"));
    makeTouchList(lstTripExpenses);
    new ExpenseRowDelegate(lstTripExpenses);
    m_expensesModel = ExpenseRowDelegate::createModel(this);
    m_expensesModel->keepRecordsIn(&dsTripEx);
    m_expensesModel->setFailureFunction([this](const QString &reason) { showMessage(reason); });
    lstTripExpenses->setModel(m_expensesModel);
    auto *noExpenses = new EmptyListHint(lstTripExpenses, tr("No expenses yet."), tr("Add an expense"));
    lblNoExpenses = noExpenses->label();
    lblNoExpenses->setObjectName(QStringLiteral("lblNoExpenses"));
    btnFirstExpense = noExpenses->actionButton();
    btnBack2 = FormParts::button(QStringLiteral("btnBack2"), tr("Back"), QStringLiteral("back"), false,
                                 pnlTripExpenses);
    btnAddTripExp = FormParts::button(QStringLiteral("btnAddTripExp"), tr("Add Expense"),
                                      QStringLiteral("add"), true, pnlTripExpenses);
    auto *layout = new QVBoxLayout(pnlTripExpenses);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblTripID2);
    layout->addWidget(imgTripPhoto);
    layout->addWidget(m_tripSpending);
    m_transfers = new TripTransfers(pnlTripExpenses);
    layout->addWidget(m_transfers);
    layout->addWidget(lstTripExpenses, 1);
    btnBalances = FormParts::button(QStringLiteral("btnBalances"), tr("Balances"), QStringLiteral("swap"), false,
                                    pnlTripExpenses);
    btnBalances->hide();
    layout->addWidget(FormParts::actionBar({btnBack2, btnBalances, btnAddTripExp}, pnlTripExpenses));
    return pnlTripExpenses;
}

// The device's menu key, the top bar's menu button and the twin buttons reach the same items.
void ExpensesView::buildMenu()
{
    mnuAdd = m_menu->addAction(Theme::icon(QStringLiteral("add")), tr("Add Trip"));
    mnuAdd->setObjectName(QStringLiteral("mnuAdd"));
    mnuAddExp = m_menu->addAction(Theme::icon(QStringLiteral("tab_expenses")), tr("Add Expense"));
    mnuAddExp->setObjectName(QStringLiteral("mnuAddExp"));
    mnuManExpTyp = m_menu->addAction(Theme::icon(QStringLiteral("edit")), tr("Expense Types"));
    mnuManExpTyp->setObjectName(QStringLiteral("mnuManExpTyp"));
    mnuExportCsv = m_menu->addAction(tr("Export Expenses (CSV)"));
    mnuExportCsv->setObjectName(QStringLiteral("mnuExportCsv"));
    connect(mnuExportCsv, &QAction::triggered, this, action(&ExpensesView::exportTripExpenses));
    mnuExportXlsx = m_menu->addAction(tr("Export for spreadsheets"));
    mnuExportXlsx->setObjectName(QStringLiteral("mnuExportXlsx"));
    connect(mnuExportXlsx, &QAction::triggered, this, action(&ExpensesView::exportTripSpreadsheet));
    connect(mnuAdd, &QAction::triggered, this, action(&ExpensesView::openTripForm));
    connect(btnFirstTrip, &QPushButton::clicked, mnuAdd, &QAction::trigger);
    connect(mnuAddExp, &QAction::triggered, this, action(&ExpensesView::openQuickAdd));
    connect(mnuManExpTyp, &QAction::triggered, this, action(&ExpensesView::openExpenseTypes));
    connect(btnAdd, &QToolButton::clicked, mnuAdd, &QAction::trigger);
    connect(btnAddExp, &QToolButton::clicked, mnuAddExp, &QAction::trigger);
    connect(btnManExpTyp, &QToolButton::clicked, mnuManExpTyp, &QAction::trigger);

    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, m_header, &ScreenHeader::popUpMenu);
}

void ExpensesView::connectTripForm()
{
    TripForm *form = pnlAddTrip;
    connect(form->txtTripDate, &TapField::tapped, this, [this] {
        showDatePicker(ViewHelpers::pickerStart(pnlAddTrip->txtTripDate->text()), [this](const QDateTime &date) {
            tripdate = date;
            pnlAddTrip->setDateText(ViewHelpers::formatDateText(tripdate));
        });
    });
    connect(form->txtHomeCurr, &TapField::tapped, this, [this] { showListSelector(QStringLiteral("hcurr")); });
    connect(form->txtTripCurr, &TapField::tapped, this, [this] { showListSelector(QStringLiteral("tcurr")); });
    connect(form->txtTripEndDate, &TapField::tapped, this, &ExpensesView::chooseTripEndDate);
    connect(form->btnSelectPhoto, &QPushButton::clicked, this, &ExpensesView::chooseTripPhoto);
    connect(form->btnBack, &QPushButton::clicked, this, action(&ExpensesView::openTripsList));
    connect(form->btnSave, &QPushButton::clicked, this, action(&ExpensesView::saveTrip));
}

void ExpensesView::connectExpenseForm()
{
    ExpenseForm *form = pnlQuickAdd;
    connect(form->txtTrip, &TapField::tapped, this, [this] { guarded([this] { showListSelector(QStringLiteral("trip")); }); });
    connect(form->txtExpType, &TapField::tapped, this, [this] { showListSelector(QStringLiteral("etype")); });
    connect(form->txtPaidCurr, &TapField::tapped, this, [this] { showListSelector(QStringLiteral("pcurr")); });
    connect(form->txtExpDate, &TapField::tapped, this, [this] {
        showDatePicker(ViewHelpers::pickerStart(pnlQuickAdd->txtExpDate->text()), [this](const QDateTime &date) {
            date1 = date;
            pnlQuickAdd->setDateText(ViewHelpers::formatDateText(date1));
            // The rate is of the expense's day: a new day asks again for an amount already typed.
            if (!pnlQuickAdd->txtAmount->text().trimmed().isEmpty())
                guarded([this] { handleExcAmount(); });
        });
    });
    form->txtAmount->installEventFilter(this);
    connect(form->btnCalculator, &QToolButton::clicked, this, &ExpensesView::showCalculator);
    connect(grpCalculator, &CalculatorOverlay::displayChosen, this, &ExpensesView::useCalculatorDisplay);
    connect(form->btnBack1, &QPushButton::clicked, this, action(&ExpensesView::handleBack));
    connect(form->btnSave1, &QPushButton::clicked, this, action(&ExpensesView::saveTripExpense));
    connect(form->receipt, &ReceiptField::failed, this, &ExpensesView::showMessage);
    connect(btnAddTripExp, &QPushButton::clicked, this, action(&ExpensesView::addExpense));
    connect(m_tripSpending->btnSpending, &QPushButton::clicked, this, action(&ExpensesView::openSpending));
    connect(btnBalances, &QPushButton::clicked, this, action(&ExpensesView::openBalances));
    connect(btnFirstExpense, &QPushButton::clicked, btnAddTripExp,
            &QPushButton::click);
    connect(btnBack2, &QPushButton::clicked, this, [this] {
        guarded([this] { handlePanels(Panel::Trips); });
        pnlQuickAdd->clear();
    });
}

void ExpensesView::connectTypesPanel()
{
    ExpenseTypesPanel *panel = pnlExpType;
    connect(panel->btnAddExpType, &QPushButton::clicked, this, [panel] {
        panel->clearForm();
        panel->setFormVisible(true);
    });
    connect(panel->btnCloseET, &QPushButton::clicked, this, [panel] {
        panel->clearForm();
        panel->setFormVisible(false);
    });
    connect(panel->btnSaveET, &QPushButton::clicked, this, action(&ExpensesView::saveExpType));
    connect(panel->btnSelectIcon, &QPushButton::clicked, this, &ExpensesView::chooseTypeIcon);
    connect(panel->btnBack3, &QPushButton::clicked, this, action(&ExpensesView::openTripsList));
}

// A tap on a row opens it; a tap on its menu icon only selects it and opens its options.
void ExpensesView::connectLists()
{
    connect(lstTrips, &QListView::clicked, this, [this](const QModelIndex &index) {
        lstTrips->setCurrentIndex(index);
        guarded([this] { lstTrips_clickHandler(); });
    });
    connect(lstTripExpenses, &QListView::clicked, this, [this](const QModelIndex &index) {
        guarded([&] { editTripExpense(m_expensesModel->record(index.row()).id); });
    });
    connect(pnlExpType->lstExpTypes, &QListView::clicked, this, [this](const QModelIndex &index) {
        guarded([&] { editExpenseType(m_typesModel->record(index.row()).id); });
    });
    const QList<QPair<QListView *, QString>> menus = {
        {lstTrips, SOURCE_TRIPS}, {lstTripExpenses, SOURCE_EXPENSES}, {pnlExpType->lstExpTypes, SOURCE_TYPES}};
    for (const auto &[list, source] : menus) {
        auto *row = static_cast<RowDelegate *>(list->itemDelegate());
        connect(row, &RowDelegate::iconClicked, this, [this, source] { guarded([&] { popupMenu(source); }); });
    }
}

std::function<void()> ExpensesView::action(void (ExpensesView::*handler)())
{
    return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
}

bool ExpensesView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlQuickAdd->txtAmount && event->type() == QEvent::FocusOut)
        guarded([this] { handleExcAmount(); });
    return TabView::eventFilter(watched, event);
}

// ---- Panels

void ExpensesView::handlePanels(Panel n)
{
    switch (n) {
    case Panel::Trips:
        showPanel(pnlTrips);
        dsTrips = dbsrv.getTrips();
        showTrips(dsTrips);
        imgTripPhoto->hide();
        break;
    case Panel::QuickAdd:
        if (dsTrips.isEmpty()) {
            showStartAdvice();
            return;
        }
        setPanelTitle(pnlQuickAdd, tr("Add Expense"));
        showPanel(pnlQuickAdd);
        pnlQuickAdd->setTripFieldVisible(true);
        pnlQuickAdd->setMode(ExpenseForm::QUICK_ADD);
        dsTrips = dbsrv.getTrips();
        ddExpType = dbsrv.getExpenseTypes();
        break;
    case Panel::TripForm:
        showPanel(pnlAddTrip);
        break;
    case Panel::TripExpenses:
        showPanel(pnlTripExpenses);
        imgTripPhoto->show();
        pnlQuickAdd->setTripFieldVisible(false);
        showExpenses(m_openTrip ? QString::number(*m_openTrip) : QString());
        break;
    case Panel::ExpenseForm:
        showPanel(pnlQuickAdd);
        ddExpType = dbsrv.getExpenseTypes();
        pnlQuickAdd->setMode(ExpenseForm::PER_TRIP);
        break;
    case Panel::ExpenseTypes:
        showPanel(pnlExpType);
        ddExpType = dbsrv.getExpenseTypes();
        m_typesModel->setRecords(ddExpType);
        break;
    default:
        break;
    }
}

void ExpensesView::showPanel(QWidget *panel)
{
    for (QWidget *each : {pnlTrips, static_cast<QWidget *>(pnlQuickAdd), static_cast<QWidget *>(pnlAddTrip),
                          pnlTripExpenses, static_cast<QWidget *>(pnlExpType)})
        each->setVisible(each == panel);
    if (pnlSpending)
        pnlSpending->setVisible(pnlSpending == panel);
    layoutPanes();
    lblPanelTitle->setText(panel->windowTitle());
    mnuExportCsv->setVisible(panel == pnlTripExpenses);
    mnuExportXlsx->setVisible(panel == pnlTripExpenses);
    // The calculator belongs to the expense form; it must not float over the other panels.
    if (panel != pnlQuickAdd)
        grpCalculator->hide();
}

void ExpensesView::layoutPanes()
{
    if (!pnlTripExpenses->isHidden())
        WideLayout::showPanes(pnlTrips, pnlTripExpenses, true, this);
    else if (pnlSpending && !pnlSpending->isHidden())
        WideLayout::showPanes(pnlTrips, pnlSpending, true, this);
    else
        pnlTrips->setMaximumWidth(QWIDGETSIZE_MAX); // alone again: the whole width
}

void ExpensesView::setPanelTitle(QWidget *panel, const QString &title)
{
    panel->setWindowTitle(title);
    if (!panel->isHidden())
        lblPanelTitle->setText(title);
}

void ExpensesView::showStartAdvice()
{
    showAdvice(tr("Start by creating a Trip.\n\nClick the menu button\non your device\nand choose Add Trip."));
}

void ExpensesView::openTripsList()
{
    handlePanels(Panel::Trips);
}

void ExpensesView::openTripForm()
{
    pnlAddTrip->clear();
    setPanelTitle(pnlAddTrip, tr("Add Trip"));
    handlePanels(Panel::TripForm);
}

void ExpensesView::openQuickAdd()
{
    pnlQuickAdd->clear();
    handlePanels(Panel::QuickAdd);
    presetNewExpense();
}

void ExpensesView::presetNewExpense()
{
    pnlQuickAdd->setDateText(ViewHelpers::formatDateText(Clock::today()));
    presetPaidCurrency();
    presetSplit(pnlQuickAdd->tripIdText().toInt());
}

void ExpensesView::presetPaidCurrency()
{
    const int tripId = pnlQuickAdd->tripIdText().toInt();
    const auto trip = std::find_if(dsTrips.cbegin(), dsTrips.cend(),
                                   [tripId](const AllTripDetails &t) { return t.id == tripId; });
    if (trip == dsTrips.cend() || !pnlQuickAdd->txtPaidCurr->text().isEmpty())
        return;
    for (const Currency &currency : std::as_const(ddCurr)) {
        if (currency.curCode == trip->tripCurrency) {
            pnlQuickAdd->setPaidCurrency(currency.curName, QString::number(currency.id));
            return;
        }
    }
}

void ExpensesView::openExpenseTypes()
{
    pnlExpType->clearForm();
    handlePanels(Panel::ExpenseTypes);
}

// ---- Dialogs

void ExpensesView::showListSelector(const QString &listType)
{
    auto *selector = new ListSelector(this);
    selector->setListType(listType);
    if (listType == QLatin1String("trip")) {
        selector->setListTitle(tr("Select a Trip"));
        selector->setListSource(dbsrv.getTrips());
        selector->setDisplayField(QStringLiteral("title"));
    } else if (listType == QLatin1String("etype")) {
        selector->setListTitle(tr("Select an Expense Type"));
        selector->setListSource(ddExpType);
        selector->setDisplayField(QStringLiteral("expDesc"));
    } else {
        const QString title = listType == QLatin1String("hcurr")   ? tr("Select a Home Currency")
                              : listType == QLatin1String("tcurr") ? tr("Select a Foreign Currency")
                                                                   : tr("Select the Currency you paid in");
        selector->setListTitle(title);
        selector->setListSource(ddCurr);
        selector->setDisplayField(QStringLiteral("curName"));
    }
    connect(selector, &ListSelector::listSelectorSet, this, [this, selector, listType](const ListSelectorEvent &e) {
        detach(selector, this);
        guarded([&] { listSelectorSet(listType, e); });
    });
    connect(selector, &ListSelector::listSelectorCancel, this, [this, selector] { detach(selector, this); });
    openPopup(selector, KEY_LIST_SELECTOR);
}

void ExpensesView::listSelectorSet(const QString &listType, const ListSelectorEvent &e)
{
    if (listType == QLatin1String("hcurr")) {
        pnlAddTrip->setHomeCurrency(e.resultLabel, e.resultID);
    } else if (listType == QLatin1String("tcurr")) {
        pnlAddTrip->setTripCurrency(e.resultLabel, e.resultID);
    } else if (listType == QLatin1String("trip")) {
        pnlQuickAdd->setTrip(e.resultLabel, e.resultID);
        presetSplit(e.resultID.toInt());
        presetPaidCurrency();
    } else if (listType == QLatin1String("etype")) {
        pnlQuickAdd->setExpenseType(e.resultLabel, e.resultID);
    } else if (listType == QLatin1String("pcurr")) {
        pnlQuickAdd->setPaidCurrency(e.resultLabel, e.resultID);
        handleExcAmount();
    }
}

void ExpensesView::showDatePicker(const QDateTime &at, std::function<void(const QDateTime &)> onSet)
{
    auto *picker = new DatePicker(this);
    picker->setShowTime(false);
    picker->setCurrentDate(at);
    connect(picker, &DatePicker::datePickerSet, this, [this, picker, onSet](const DatePickerEvent &e) {
        detach(picker, this);
        onSet(e.date);
    });
    connect(picker, &DatePicker::datePickerCancel, this, [this, picker] { detach(picker, this); });
    openPopup(picker, KEY_DATE_PICKER);
}

void ExpensesView::confirmDelete(const QString &title, const QString &message, std::function<void()> onConfirmed)
{
    auto *confirm = new Confirm(this);
    confirm->setTitle(title);
    confirm->setMessage(message);
    confirm->setDestructive(tr("Delete"));
    connect(confirm, &Confirm::resSet, this, [this, confirm, onConfirmed] {
        detach(confirm, this);
        guarded(onConfirmed);
    });
    connect(confirm, &Confirm::resCancel, this, [this, confirm] { detach(confirm, this); });
    openPopup(confirm, KEY_TRIP_DELETE);
}

void ExpensesView::popupMenu(const QString &source)
{
    auto *menu = new Options(this);
    if (source == SOURCE_TRIPS) {
        const std::optional<AllTripDetails> trip = selectedTrip();
        if (!trip) {
            menu->deleteLater();
            return;
        }
        menu->setTripId(trip->id);
    }
    menu->setSource(source);
    connect(menu, &Options::optionSet, this, [this, menu](const OptionsEvent &e) {
        detach(menu, this);
        guarded([&] { optionSet(e); });
    });
    connect(menu, &Options::optionCancel, this, [this, menu] { detach(menu, this); });
    openPopup(menu, KEY_TRIP_OPTS);
}

void ExpensesView::optionSet(const OptionsEvent &e)
{
    const bool edit = e.option == Options::OPT_EDIT;
    const bool remove = e.option == Options::OPT_DELETE;
    if (e.source == SOURCE_TRIPS) {
        const std::optional<AllTripDetails> trip = selectedTrip();
        if (!trip)
            return;
        if (e.option == Options::OPT_VIEW_EXP)
            lstTrips_clickHandler();
        else if (e.option == Options::OPT_VIEW_PLAN)
            pushPlanner(*trip);
        else if (e.option == Options::OPT_COMPANIONS)
            openCompanions(*trip);
        else if (edit)
            editTrip(trip->id);
        else if (remove)
            deleteTrip();
    } else if (e.source == SOURCE_EXPENSES) {
        const std::optional<AllTripDetails> expense = selectedExpense();
        if (expense && edit)
            editTripExpense(expense->id);
        else if (expense && remove)
            deleteTripExpense();
    } else if (e.source == SOURCE_TYPES) {
        const std::optional<ExpenseType> type = selectedExpenseType();
        if (type && edit)
            editExpenseType(type->id);
        else if (type && remove)
            deleteExpenseType();
    }
}

void ExpensesView::pushPlanner(const AllTripDetails &trip)
{
    if (TabNavigator *stack = navigator())
        PlannerView::pushTripPlans(stack, trip);
}

// ---- Trips

void ExpensesView::lstTrips_clickHandler()
{
    if (const std::optional<AllTripDetails> trip = selectedTrip())
        showTripExpenses(*trip);
}

void ExpensesView::showTripExpenses(const AllTripDetails &trip)
{
    setPanelTitle(pnlTripExpenses, tr("%1 - Expenses").arg(trip.title));
    m_openTrip = trip.id;
    lblTripID2->setText(QString::number(trip.id));
    FormParts::showBanner(imgTripPhoto, trip.tripPhoto, QSize(width(), TRIP_PHOTO_HEIGHT));
    // Without a photo the expenses take the room.
    imgTripPhoto->setFixedHeight(imgTripPhoto->pixmap().isNull() ? 0 : TRIP_PHOTO_HEIGHT);
    handlePanels(Panel::TripExpenses);
    markOpenTrip();
    showBalancesButton();
    pendingConversions->convertTrip(QString::number(trip.id));
}

// The end date may not come before the trip's date; a refused pick keeps the field as it was.
void ExpensesView::chooseTripEndDate()
{
    const QDate start = ViewHelpers::parseDateText(pnlAddTrip->txtTripDate->text());
    const QDate end = ViewHelpers::parseDateText(pnlAddTrip->txtTripEndDate->text());
    const QDate at = end.isValid() ? end : start.isValid() ? start : Clock::today();
    showDatePicker(QDateTime(at, QTime(12, 0)), [this](const QDateTime &date) {
        const QDate first = ViewHelpers::parseDateText(pnlAddTrip->txtTripDate->text());
        if (first.isValid() && date.date() < first) {
            showMessage(tr("The trip cannot end before it starts."));
            return;
        }
        pnlAddTrip->txtTripEndDate->setText(ViewHelpers::formatDateText(date));
    });
}

void ExpensesView::chooseTripPhoto()
{
    const QString path = Platform::chooseFile(this, tr("Please select a photo..."), tr("Images"), IMAGE_PATTERNS);
    if (!path.isEmpty())
        guarded([&] { pnlAddTrip->setPhoto(PhotoStore::keep(path)); });
}

void ExpensesView::saveTrip()
{
    if (!pnlAddTrip->isComplete()) {
        showMessage(tr("A Title, Home Currency and\nForeign Currency is required."));
        return;
    }
    if (const QString problem = pnlAddTrip->budgetProblem(); !problem.isEmpty()) {
        showMessage(problem);
        return;
    }
    Trips trip = pnlAddTrip->record();
    const TripBudget budget = pnlAddTrip->budget();
    if (pnlAddTrip->edtTripID->text().isEmpty())
        dbsrv.createTripWithBudget(trip, budget);
    else
        dbsrv.updateTripWithBudget(trip, budget);
    pnlAddTrip->clear();
    handlePanels(Panel::Trips);
}

void ExpensesView::editTrip(int id)
{
    const QList<Trips> trips = dbsrv.getTrip(QString::number(id));
    if (trips.isEmpty())
        return;
    const Trips &trip = trips.first();
    const QStringList currencies = dbsrv.getCurrenciesArray();
    pnlAddTrip->fill(trip, currencyTextFor(currencies, trip.homeCurrency),
                     currencyTextFor(currencies, trip.tripCurrency));
    pnlAddTrip->fillBudget(dbsrv.getTripBudget(QString::number(id)));
    setPanelTitle(pnlAddTrip, tr("Edit Trip"));
    handlePanels(Panel::TripForm);
}

void ExpensesView::deleteTrip()
{
    const std::optional<AllTripDetails> trip = selectedTrip();
    if (!trip)
        return;
    confirmDelete(tr("Delete Trip"),
                  tr("Are you sure you want to delete this trip? \nNOTE:\nAll related expenses and plans will\nalso be deleted."),
                  [this, id = trip->id] { dbsrv.deleteTrip(id); });
}

// ---- Expenses

void ExpensesView::addExpense()
{
    if (dsTrips.isEmpty()) {
        showStartAdvice();
        return;
    }
    pnlQuickAdd->clear();
    setPanelTitle(pnlQuickAdd, tr("%1: Add").arg(pnlTripExpenses->windowTitle()));
    pnlQuickAdd->lblTripID->setText(m_openTrip ? QString::number(*m_openTrip) : QString());
    handlePanels(Panel::ExpenseForm);
    presetNewExpense();
}

void ExpensesView::editTripExpense(int id)
{
    handlePanels(Panel::ExpenseForm);
    pnlQuickAdd->clear();
    setPanelTitle(pnlQuickAdd, tr("%1: Edit").arg(pnlTripExpenses->windowTitle()));
    const QList<Expense> expenses = dbsrv.getTripExpense(QString::number(id));
    if (expenses.isEmpty())
        return;
    const Expense &expense = expenses.first();
    pnlQuickAdd->showStored(expense, ExpenseTypeName::shown(ViewHelpers::getExpTypeDesc(ddExpType, expense.expType_id)),
                            currencyTextFor(dbsrv.getCurrenciesArray(), expense.paidCurrency));
    pnlQuickAdd->receipt->setPath(ReceiptStore(dbsrv.sqlConnection()).receipt(id));
    pnlQuickAdd->showStoredCharge(BankChargeStore(dbsrv.sqlConnection()).charge(id));
    presetSplit(expense.trip_id);
    pnlQuickAdd->split->showSplit(CompanionStore(dbsrv.sqlConnection()).split(id), expense.paidCurrency);
}

void ExpensesView::saveTripExpense()
{
    if (pnlQuickAdd->hasUnreadableAmount()) {
        showMessage(TypedAmount::refusal(pnlQuickAdd->txtAmount->text()));
        return;
    }
    if (pnlQuickAdd->bankCharge->hasUnreadableCharge()) {
        showMessage(TypedAmount::refusal(pnlQuickAdd->bankCharge->txtBankCharged->text()));
        return;
    }
    if (!pnlQuickAdd->isComplete()) {
        showMessage(tr("A Trip, Expense Type,\nCurrency Paid and Amount is required."));
        return;
    }
    Expense expense = pnlQuickAdd->record();
    if (!splitAddsUp(expense))
        return;
    ReceiptStore receipts(dbsrv.sqlConnection());
    if (pnlQuickAdd->edtTripExpID->text().isEmpty())
        dbsrv.createExpense(expense);
    else
        dbsrv.updateExpense(expense);
    receipts.setReceipt(expense.id, pnlQuickAdd->receipt->path());
    BankChargeStore(dbsrv.sqlConnection()).setCharge(expense.id, pnlQuickAdd->bankCharge->charge());
    saveSplit(expense);
    pnlQuickAdd->clear();
    handleBack();
    // Saved without a rate: it is asked for again in the background right away.
    if (std::isnan(expense.exchangeRate))
        pendingConversions->convertTrip(QString::number(expense.trip_id));
}

void ExpensesView::handleBack()
{
    handlePanels(pnlQuickAdd->isQuickAdd() ? Panel::Trips : Panel::TripExpenses);
}

void ExpensesView::deleteTripExpense()
{
    const std::optional<AllTripDetails> expense = selectedExpense();
    if (!expense)
        return;
    confirmDelete(tr("Delete Expense"), tr("Are you sure you want to\ndelete this trip expense?"),
                  [this, id = expense->id] { dbsrv.deleteTripExpense(id); });
}

void ExpensesView::showExpenses(const QString &tripId)
{
    m_expensesStale = false;
    // Receipts are few beside expenses: their marks are known before the first window.
    const QSet<int> withReceipts = ReceiptStore(dbsrv.sqlConnection()).expensesWithReceipts();
    m_expensesModel->setWindows(storeWindows<AllTripDetails>([this, tripId, withReceipts](WindowKey &key, int limit) {
        QList<AllTripDetails> rows = dbsrv.getTripExpensesWindow(tripId, key, limit);
        for (AllTripDetails &expense : rows)
            expense.hasReceipt = withReceipts.contains(expense.id);
        return rows;
    }));
    m_transfers->showTrip(dbsrv.sqlConnection(), tripId.toInt(), Settings::myName());
    // The spending adds up every expense of the trip: the first rows go on screen before it.
    lstTripExpenses->repaint();
    showTripSpending();
}

// The open trip's total and budget, from the same rows the list shows.
void ExpensesView::showTripSpending()
{
    const QString tripId = m_openTrip ? QString::number(*m_openTrip) : QString();
    const int generation = ++m_spendingGeneration;
    const QList<Trips> trips = dbsrv.getTrip(tripId);
    const Trips trip = trips.isEmpty() ? Trips() : trips.first();
    const TripBudget budget = dbsrv.getTripBudget(tripId);
    if (!m_expensesModel->canFetchMore(QModelIndex())) {
        // Every expense is read already: the figures of so few come at once.
        m_tripSpending->showFigures(TripFigures::of(dsTripEx, trip.tripDate, trip.homeCurrency, budget, Clock::today()));
        m_tripSpending->show();
        return;
    }
    // A long trip's figures are added up on a thread of their own, from all of its rows.
    m_tripSpending->hide();
    m_totals->start(
        [this, tripId, trip, budget, generation](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
            const TripFigures figures = TripFigures::of(store.getTripExpenses(tripId), trip.tripDate, trip.homeCurrency,
                                                        budget, Clock::today());
            return [this, figures, generation] {
                if (generation != m_spendingGeneration)
                    return;
                m_tripSpending->showFigures(figures);
                m_tripSpending->show();
            };
        },
        [this](const QString &reason) { showMessage(reason); });
}

void ExpensesView::showTrips(const QList<AllTripDetails> &trips)
{
    m_tripsStale = false;
    m_tripsModel->setRecords(trips);
    markOpenTrip();
    readSpentLines(trips);
}

// The open trip's row stays marked: on a tablet the list stands beside its expenses.
void ExpensesView::markOpenTrip()
{
    if (!m_openTrip)
        return;
    for (int row = 0; row < m_tripsModel->rowCount(); ++row) {
        if (m_tripsModel->record(row).id == *m_openTrip) {
            lstTrips->selectionModel()->setCurrentIndex(m_tripsModel->index(row), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

void ExpensesView::readSpentLines(const QList<AllTripDetails> &trips)
{
    m_spentLines->read(dbsrv, trips);
}

void ExpensesView::showSpentLines()
{
    if (const int rows = m_tripsModel->rowCount(); rows > 0)
        emit m_tripsModel->dataChanged(m_tripsModel->index(0), m_tripsModel->index(rows - 1));
}

void ExpensesView::openSpending()
{
    const QList<Trips> trips = m_openTrip ? dbsrv.getTrip(QString::number(*m_openTrip)) : QList<Trips>();
    if (trips.isEmpty())
        return;
    if (WideLayout::isWide(this)) {
        showSpendingPane(trips.first());
        return;
    }
    if (TabNavigator *stack = navigator())
        stack->pushView(new SpendingView(trips.first()));
}

void ExpensesView::pushTripPage(std::optional<int> tripId, const std::function<TabView *(const Trips &)> &make)
{
    const QList<Trips> trips = tripId ? dbsrv.getTrip(QString::number(*tripId)) : QList<Trips>();
    if (TabNavigator *stack = navigator(); stack && !trips.isEmpty())
        stack->pushView(make(trips.first()));
}

void ExpensesView::openCompanions(const AllTripDetails &trip)
{
    pushTripPage(trip.id, [](const Trips &open) -> TabView * { return new CompanionsView(open); });
}

void ExpensesView::openBalances()
{
    pushTripPage(m_openTrip, [](const Trips &trip) -> TabView * { return new BalancesView(trip); });
}

void ExpensesView::showBalancesButton()
{
    const int members = m_openTrip ? int(CompanionStore(dbsrv.sqlConnection()).members(*m_openTrip, Settings::myName()).size()) : 0;
    btnBalances->setVisible(members >= 2);
}

void ExpensesView::presetSplit(int tripId)
{
    pnlQuickAdd->split->setMembers(CompanionStore(dbsrv.sqlConnection()).members(tripId, Settings::myName()));
    pnlQuickAdd->split->setAmount(pnlQuickAdd->amount(), pnlQuickAdd->paidCurrencyCode());
}

bool ExpensesView::splitAddsUp(const Expense &expense)
{
    if (!pnlQuickAdd->split->inUse())
        return true;
    const QString problem = pnlQuickAdd->split->problem(expense.amount, expense.paidCurrency);
    if (!problem.isEmpty())
        showMessage(problem);
    return problem.isEmpty();
}

void ExpensesView::saveSplit(const Expense &expense)
{
    if (pnlQuickAdd->split->inUse())
        CompanionStore(dbsrv.sqlConnection()).saveSplit(expense.id, pnlQuickAdd->split->split(expense.paidCurrency));
}

// The trips stay beside the charts, which take the rest of the width.
void ExpensesView::showSpendingPane(const Trips &trip)
{
    if (pnlSpending)
        pnlSpending->deleteLater();
    pnlSpending = new SpendingView(trip, this);
    pnlSpending->setObjectName(QStringLiteral("pnlSpending"));
    pnlSpending->setWindowTitle(lblPanelTitle->text());
    m_detail->addWidget(pnlSpending, 1);
    connect(pnlSpending, &SpendingView::closed, this, [this] { showPanel(pnlTripExpenses); });
    showPanel(pnlSpending);
}

void ExpensesView::listenToStore()
{
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, [this] { guarded([this] { refreshChanged(); }); });
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::tripsChanged, this, [this] {
        m_tripsStale = true;
        m_refresh->start();
    });
    connect(m_spentLines, &TripSpentLines::outdated, m_refresh, qOverload<>(&QTimer::start));
    connect(m_spentLines, &TripSpentLines::linesRead, this, &ExpensesView::showSpentLines);
    connect(m_spentLines, &TripSpentLines::failed, this, &ExpensesView::showMessage);
    connect(events, &DataEvents::expensesChanged, this, [this](int tripId) {
        m_expensesStale = m_expensesStale || tripId == 0 || tripId == m_openTrip;
        m_refresh->start();
    });
    connect(events, &DataEvents::expenseTypesChanged, this, [this] {
        m_typesStale = true;
        m_expensesStale = true;
        m_refresh->start();
    });
}

void ExpensesView::refreshChanged()
{
    // dsTrips stays as the screen's own steps last read it; the list shows the store's trips.
    if (m_tripsStale)
        showTrips(dbsrv.getTrips());
    else if (m_spentLines->stale())
        readSpentLines(m_tripsModel->records());
    if (std::exchange(m_typesStale, false)) {
        ddExpType = dbsrv.getExpenseTypes();
        if (!pnlExpType->isHidden())
            m_typesModel->setRecords(ddExpType);
    }
    if (m_expensesStale && m_openTrip && !pnlTripExpenses->isHidden())
        showExpenses(QString::number(*m_openTrip));
    m_expensesStale = false;
}

// ---- Conversion

void ExpensesView::handleExcAmount()
{
    ExpenseForm *form = pnlQuickAdd;
    if (form->txtAmount->text().trimmed().isEmpty())
        return;
    if (form->hasUnreadableAmount()) {
        showMessage(TypedAmount::refusal(form->txtAmount->text()));
        return;
    }
    form->showAmountAsRead();
    const QString tripId = form->lblTripID->text();
    const bool tripKnown = form->isQuickAdd() ? !form->txtTrip->text().isEmpty() : !tripId.isEmpty();
    const QString home = tripKnown ? dbsrv.getHomeCurrency(tripId).value_or(QString()) : QString();
    // Without a home currency or a currency paid in there is nothing to convert.
    if (home.isEmpty() || form->paidCurrencyCode().isEmpty())
        return;
    form->setHomeCurrency(home);
    FormService::Params params{{QStringLiteral("fr"), form->paidCurrencyCode()},
                               {QStringLiteral("to"), home},
                               {QStringLiteral("amt"), TypedAmount::plainText(form->amount())}};
    // The rate of the day the money was spent, when the form has a date.
    if (!form->requestDay().isEmpty())
        params.append({QStringLiteral("dt"), form->requestDay()});
    exsrv->setEndpoint(Settings::conversionServiceUrl());
    m_asked = {0, form->paidCurrencyCode(), home, form->amount()};
    m_asked.request = exsrv->send(params);
}

bool ExpensesView::formShowsAsked() const
{
    return pnlQuickAdd->paidCurrencyCode() == m_asked.paid && pnlQuickAdd->homeCurrencyCode() == m_asked.home
           && pnlQuickAdd->amount() == m_asked.amount;
}

void ExpensesView::exsrv_result(const FormService::Answer &answer)
{
    if (answer.request != m_asked.request || !formShowsAsked())
        return;
    const std::optional<double> converted = ExchangeText::readAnswer(answer.text);
    if (!converted) {
        useRememberedRate();
        return;
    }
    const ExchangeText::Conversion conversion =
        ExchangeText::conversionOf(*converted, m_asked.amount, ExchangeText::readRate(answer.header("X-Rate")));
    const QString rateDay = RateDate::answeredDay(answer.header("X-Rate-Date"));
    pnlQuickAdd->showConversion(conversion.converted, conversion.rate, rateDay);
    if (std::isfinite(conversion.rate) && conversion.rate > 0) {
        dbsrv.updateCurrencyRate(m_asked.paid, conversion.rate);
        dbsrv.updatePairRate({true, m_asked.paid, m_asked.home, conversion.rate, rateDay});
    }
}

void ExpensesView::conversionFault(quint64 request)
{
    if (request == m_asked.request && formShowsAsked())
        guarded([this] { useRememberedRate(); });
}

void ExpensesView::useRememberedRate()
{
    // Only a rate of this pair: one remembered against another home currency is no rate here.
    const std::optional<CurrencyPairRate> rate = dbsrv.getPairRate(m_asked.paid, m_asked.home);
    if (rate)
        pnlQuickAdd->showRememberedRate(*rate);
    else
        pnlQuickAdd->showNotConverted();
}

// ---- Calculator

void ExpensesView::showCalculator()
{
    grpCalculator->openOver(pnlQuickAdd->grpAmount, getScreenWidth());
}

void ExpensesView::useCalculatorDisplay(const QString &displayText)
{
    // The calculator writes plain C-locale numbers, whatever the device's locale.
    const std::optional<double> amount = TypedAmount::read(displayText, QLocale::c());
    if (!amount) {
        showMessage(tr("The calculator shows no amount to use."));
        return;
    }
    grpCalculator->hide();
    pnlQuickAdd->txtAmount->setText(TypedAmount::shown(*amount, 0));
    guarded([this] { handleExcAmount(); });
}

// ---- Expense types

void ExpensesView::chooseTypeIcon()
{
    const QString path = Platform::chooseFile(this, tr("Please select a image..."), tr("Images"), IMAGE_PATTERNS);
    if (!path.isEmpty())
        pnlExpType->setIcon(QStringLiteral("file:///") + path);
}

void ExpensesView::saveExpType()
{
    if (pnlExpType->txtETDesc->text().isEmpty()) {
        showMessage(tr("A description is required."));
        return;
    }
    ExpenseType type = pnlExpType->record();
    if (pnlExpType->lblExpTypeID->text().isEmpty())
        dbsrv.createExpenseType(type);
    else
        dbsrv.updateExpenseType(type);
    pnlExpType->clearForm();
    pnlExpType->setFormVisible(false);
    ddExpType = dbsrv.getExpenseTypes();
    m_typesModel->setRecords(ddExpType);
}

void ExpensesView::editExpenseType(int id)
{
    pnlExpType->clearForm();
    pnlExpType->setFormVisible(true);
    const QList<ExpenseType> types = dbsrv.getExpenseType(QString::number(id));
    if (!types.isEmpty())
        pnlExpType->fill(types.first());
}

void ExpensesView::deleteExpenseType()
{
    const std::optional<ExpenseType> type = selectedExpenseType();
    if (!type)
        return;
    confirmDelete(tr("Delete Expense Type"),
                  tr("Are you sure you want \nto delete this expense type? \nNOTE:\nAll related expenses will also be deleted."),
                  [this, id = type->id] {
                      dbsrv.deleteExpenseType(id);
                  });
}

// ---- Selection

std::optional<AllTripDetails> ExpensesView::selectedTrip() const
{
    return selectedRecord(lstTrips, m_tripsModel);
}

std::optional<AllTripDetails> ExpensesView::selectedExpense() const
{
    return selectedRecord(lstTripExpenses, m_expensesModel);
}

std::optional<ExpenseType> ExpensesView::selectedExpenseType() const
{
    return selectedRecord(pnlExpType->lstExpTypes, m_typesModel);
}

CsvTable ExpensesView::tripExpensesTable()
{
    CsvTable table = DataExport(dbsrv.sqlConnection()).tripExpenses(m_openTrip.value_or(0));
    table.name = pnlTripExpenses->windowTitle();
    return table;
}

void ExpensesView::exportTripExpenses()
{
    FileExport::saveCsv(this, tripExpensesTable());
}

void ExpensesView::exportTripSpreadsheet()
{
    FileExport::saveSpreadsheet(this, {tripExpensesTable()});
}
