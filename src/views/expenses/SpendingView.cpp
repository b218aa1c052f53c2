/*
 * Shows where one trip's money went on a single scrolling page: the total, two charts and the
 * expenses behind a tapped slice or bar. loadData reads the expenses into m_figures and picks a
 * currency, showFigures puts the total and the currencies on screen, and showCurrency redraws the
 * charts from m_figures without going to the store. Taps on a chart pass through listType or
 * listDay to listExpenses, which fills the list under the charts. Switching between the whole trip
 * and the traveller's share reads the store again.
 */
#include "views/expenses/SpendingView.h"

#include "views/helpers/ExpenseTypeName.h"
#include "model/CompanionStore.h"
#include "views/companions/MyShare.h"
#include "views/companions/SpendingForChoice.h"
#include "platform/Clock.h"

#include "views/components/Theme.h"
#include "views/common/FigureLabel.h"
#include "views/common/IconButton.h"
#include "views/common/ScreenHeader.h"
#include "views/common/SpendingDayBars.h"
#include "views/common/SpendingDonut.h"
#include "views/common/SpendingText.h"
#include "views/common/TabNavigator.h"
#include "views/common/TouchList.h"
#include "views/expenses/ExpenseRowDelegate.h"
#include "views/expenses/FormParts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QChart>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

namespace {

const char *const SPENDING_STYLE = R"(
QLabel#lblSpendingTotal { font-size: 18px; font-weight: bold; padding: 10px 16px 0 16px; }
QLabel#lblSpendingPick { color: @muted; font-size: 14px; padding: 6px 16px; }
QComboBox#cmbCurrency, QComboBox#cmbSpendingFor { min-height: 40px; margin: 4px 16px; }
QPushButton[chartSwitch="true"] { min-height: 36px; border-radius: 18px; }
QPushButton[chartSwitch="true"]:checked { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
)";

// From this width on the two charts stand side by side.
constexpr int SIDE_BY_SIDE = 800;
// The charts' height; the expenses listed under them scroll with them.
constexpr int CHARTS_HEIGHT = 440;

} // namespace

SpendingView::SpendingView(const Trips &trip, QWidget *parent)
    : TabView(tr("Spending"), {KEY_ALERT}, parent)
    , m_trip(trip)
{
    loadAtCreation();
    Theme::style(this, SPENDING_STYLE);
    lblSpendingTotal = new FigureLabel(this);
    lblSpendingTotal->setObjectName(QStringLiteral("lblSpendingTotal"));
    lblSpendingTotal->setWordWrap(true);
    cmbCurrency = new QComboBox(this);
    cmbCurrency->setObjectName(QStringLiteral("cmbCurrency"));
    cmbSpendingFor = new SpendingForChoice(QStringLiteral("cmbSpendingFor"), this);
    chrtSpendingTypes = new SpendingDonut(this);
    chrtSpendingTypes->chart()->setTitle(tr("By expense type"));
    chrtSpendingDays = new SpendingDayBars(this);
    chrtSpendingDays->chart()->setTitle(tr("By day"));
    lblSpendingPick = new QLabel(this);
    lblSpendingPick->setObjectName(QStringLiteral("lblSpendingPick"));
    lblSpendingPick->setWordWrap(true);
    lstSpendingExpenses = new QListView(this);
    lstSpendingExpenses->setObjectName(QStringLiteral("lstSpendingExpenses"));
    makeTouchList(lstSpendingExpenses);
    lstSpendingExpenses->setSelectionMode(QAbstractItemView::NoSelection);
    auto *rows = new ExpenseRowDelegate(lstSpendingExpenses);
    // Listed to be read: no options to open here.
    rows->setTrailingIcon(QIcon());
    m_expensesModel = ExpenseRowDelegate::createModel(this);
    lstSpendingExpenses->setModel(m_expensesModel);

    // listExpenses makes the list as tall as its rows, so a scroll bar of its own would have
    // nothing to do.
    lstSpendingExpenses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *page = new QWidget(this);
    m_charts = new QBoxLayout(QBoxLayout::TopToBottom);
    m_charts->setSpacing(0);
    m_charts->addWidget(chrtSpendingTypes, 1);
    m_charts->addWidget(chrtSpendingDays, 1);
    chrtSpendingTypes->setMinimumHeight(CHARTS_HEIGHT);
    chrtSpendingDays->setMinimumHeight(CHARTS_HEIGHT);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(lblSpendingTotal);
    column->addWidget(cmbSpendingFor);
    column->addWidget(cmbCurrency);
    // buildChartSwitch checks a button, which runs arrangeCharts at once, so both charts and
    // m_charts must exist before this call.
    column->addWidget(buildChartSwitch());
    column->addLayout(m_charts);
    column->addWidget(lblSpendingPick);
    column->addWidget(lstSpendingExpenses);
    column->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    m_page = FormParts::scrollingPage(page, this);
    // Charts, unlike a form's fields, use the whole width: side by side they need it.
    page->setMaximumWidth(QWIDGETSIZE_MAX);
    layout->addWidget(m_page, 1);

    connect(chrtSpendingTypes, &SpendingDonut::typeTapped, this, &SpendingView::listType);
    connect(chrtSpendingDays, &SpendingDayBars::dayTapped, this, &SpendingView::listDay);
    connect(cmbCurrency, &QComboBox::currentTextChanged, this, &SpendingView::showCurrency);
    connect(cmbSpendingFor, &SpendingForChoice::chosen, this, &SpendingView::showMyShare);
    showFigures();
    arrangeCharts(width());
}

QWidget *SpendingView::buildHeader()
{
    auto *header = new ScreenHeader(QStringLiteral("lblSpendingTitle"), this);
    header->titleLabel()->setText(m_trip.title + tr(" - Spending"));
    QToolButton *back = makeIconButton(QStringLiteral("btnBackSpending"), QStringLiteral("back"), tr("Back"), header);
    header->setBackButton(back);
    connect(back, &QToolButton::clicked, this, [this] {
        if (TabNavigator *stack = navigator())
            stack->popView();
        else
            emit closed();
    });
    return header;
}

QWidget *SpendingView::buildChartSwitch()
{
    m_chartSwitch = new QWidget(this);
    btnByType = new QPushButton(tr("By type"), m_chartSwitch);
    btnByType->setObjectName(QStringLiteral("btnByType"));
    btnByDay = new QPushButton(tr("By day"), m_chartSwitch);
    btnByDay->setObjectName(QStringLiteral("btnByDay"));
    auto *group = new QButtonGroup(m_chartSwitch);
    auto *layout = new QHBoxLayout(m_chartSwitch);
    layout->setContentsMargins(16, 6, 16, 0);
    for (QPushButton *button : {btnByType, btnByDay}) {
        button->setCheckable(true);
        button->setProperty("chartSwitch", true);
        group->addButton(button);
        layout->addWidget(button);
        // A QButtonGroup is exclusive by default, so choosing one button unchecks the other and
        // this runs twice. arrangeCharts reads the buttons and not the signal's value, so the
        // order of the two calls does not matter.
        connect(button, &QPushButton::toggled, this, [this] { arrangeCharts(width()); });
    }
    btnByType->setChecked(true);
    return m_chartSwitch;
}

void SpendingView::arrangeCharts(int width)
{
    // At 800 pixels both charts show and the switch goes; at 799 only the checked button's chart
    // does. A hidden button keeps its state, so narrowing the window brings the same chart back.
    const bool wide = width >= SIDE_BY_SIDE;
    m_charts->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_chartSwitch->setVisible(!wide);
    chrtSpendingTypes->setVisible(wide || btnByType->isChecked());
    chrtSpendingDays->setVisible(wide || btnByDay->isChecked());
}

// Fills members and touches no widget, so it can run before the controls exist; showFigures must
// follow for the screen to change. Each run sets m_currency back to the one the figures choose.
void SpendingView::loadData()
{
    QList<AllTripDetails> expenses = dbsrv.getTripExpenses(QString::number(m_trip.id));
    CompanionStore companions(dbsrv.sqlConnection());
    // A share needs at least two members. If the trip has fewer, the whole of it is shown even
    // while m_mine is set.
    m_shared = companions.members(m_trip.id, QString()).size() >= 2;
    if (m_shared && m_mine)
        expenses = MyShare::of(expenses, companions.myParts(m_trip.id));
    m_figures = TripFigures::of(expenses, m_trip.tripDate,
                                m_trip.homeCurrency, dbsrv.getTripBudget(QString::number(m_trip.id)),
                                Clock::today());
    m_currency = m_figures.currency;
}

void SpendingView::showFigures()
{
    const SpendingSummary &summary = m_figures.summary;
    lblSpendingTotal->setText(summary.count() == 0 ? tr("Nothing spent yet")
                                                   : tr("Total: %1").arg(SpendingText::totals(summary)));
    // Without the blocker, clear() and the first addItem would emit currentTextChanged, and
    // showCurrency would overwrite m_currency before setCurrentText reads it. As the box stays
    // silent, showCurrency is called directly at the end.
    const QSignalBlocker quiet(cmbCurrency);
    cmbCurrency->clear();
    for (const CurrencyTotal &total : summary.totals())
        cmbCurrency->addItem(total.currency);
    cmbCurrency->setCurrentText(m_currency);
    cmbCurrency->setVisible(cmbCurrency->count() > 1);
    cmbSpendingFor->setVisible(m_shared);
    showCurrency(m_currency);
}

void SpendingView::showMyShare(bool mine)
{
    m_mine = mine;
    // loadData resets m_currency, so the currency being looked at is set aside and put back;
    // switching to the share does not throw the reader onto another one.
    const QString currency = m_currency;
    guarded([this] { loadData(); });
    m_currency = currency;
    showFigures();
}

QString SpendingView::currency() const
{
    return m_currency;
}

void SpendingView::showCurrency(const QString &currency)
{
    m_currency = currency;
    const SpendingSummary &summary = m_figures.summary;
    chrtSpendingTypes->showShares(summary.byType(currency), currency);
    // The day range comes from the figures as a whole and not from the currency, so the bars cover
    // the same days in each currency. Without a valid first day the title names no range.
    const QDate first = m_figures.firstChartDay();
    const QDate last = m_figures.lastChartDay();
    chrtSpendingDays->showDays(summary.byDay(currency, first, last), currency);
    chrtSpendingDays->chart()->setTitle(
        first.isValid() ? tr("By day, %1 to %2").arg(QLocale().toString(first, QStringLiteral("MMM d")),
                                                     QLocale().toString(last, QStringLiteral("MMM d")))
                        : tr("By day"));
    // The expenses listed so far belong to the currency or share shown before, so the list is
    // emptied and the hint takes the heading's place.
    listExpenses(tr("Tap a slice or a bar to list its expenses."), {});
}

void SpendingView::listType(int typeId)
{
    // The heading is read from the first expense, as they share one type; with no expenses there
    // is nothing to read it from and it stays empty.
    const QList<AllTripDetails> expenses = m_figures.summary.ofType(m_currency, typeId);
    listExpenses(expenses.isEmpty() ? QString() : ExpenseTypeName::shown(expenses.first().expDesc), expenses);
}

void SpendingView::listDay(const QDate &day)
{
    listExpenses(QLocale().toString(day, QLocale::LongFormat), m_figures.summary.onDay(m_currency, day));
}

void SpendingView::listExpenses(const QString &what, const QList<AllTripDetails> &expenses)
{
    const qint64 cents = SpendingSummary::homeSum(expenses).minorUnits();
    // Both texts go in with one arg call, so a type name that itself contains %2 is not filled in
    // with the sum.
    lblSpendingPick->setText(expenses.isEmpty() ? what
                                                : tr("%1: %2").arg(what, SpendingText::money(m_currency, cents)));
    m_expensesModel->setRecords(expenses);
    lstSpendingExpenses->setVisible(!expenses.isEmpty());
    // As tall as its rows (all of one height): the page scrolls, not the list.
    const int rows = m_expensesModel->rowCount();
    // sizeHintForRow needs a row to measure, hence the check. Three rows of 60 pixels and a frame
    // of 1 make 182; without the frame's two edges the last row would be cut.
    const int height = rows > 0 ? rows * lstSpendingExpenses->sizeHintForRow(0) : 0;
    lstSpendingExpenses->setFixedHeight(height + 2 * lstSpendingExpenses->frameWidth());
    // Only a tap that lists something scrolls the page; the emptying done by showCurrency does
    // not, so a change of currency leaves the reader at the charts.
    if (!expenses.isEmpty())
        m_page->ensureWidgetVisible(lblSpendingPick, 0, 0);
}

void SpendingView::resizeEvent(QResizeEvent *event)
{
    TabView::resizeEvent(event);
    arrangeCharts(event->size().width());
}
