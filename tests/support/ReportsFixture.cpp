/*
 * Fills the store with a fixed set of trips, expenses and plans, and works the Reports screen
 * through its widgets. seed() comes first, since shareParis() looks up one of its expenses. The
 * driver then picks a report kind and its filters, generates, and reads the result from the list
 * on show. Steps that find a widget missing or a click without effect end in missing(), which
 * warns and gives false, so a test can check each step by its return value.
 */
#include "ReportsFixture.h"
#include "TestRecords.h"

#include "StoreFixture.h"

#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "views/common/RecordListModel.h"
#include "views/reports/ReportsView.h"
#include "views/components/Confirm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QSqlQuery>
#include <QTest>

namespace {

// Expense type ids as stored with an expense; nothing here looks them up by name, so they have to
// agree with the types in the store.
constexpr int TAXI = 3;
constexpr int HOTEL = 5;
constexpr int FOOD = 10;

int addTrip(VelmoraDAO &dao, const QString &title, const QString &date, const QString &description,
            const QString &home, const QString &foreign)
{
    Trips trip = TestRecords::trip(title, home, foreign, date);
    trip.description = description;
    return StoreFixture::addTrip(dao, trip);
}

} // namespace

namespace ReportsFixture {

// Trips go in as Paris, Oslo, Rome, Alps, which is neither title nor date order, so a sorted list
// cannot come out right just by following the ids.
void seed()
{
    using StoreFixture::addExpense;
    using StoreFixture::addPlan;
    VelmoraDAO dao;
    const QString eur = QStringLiteral("EUR");
    const QString cad = QStringLiteral("CAD");
    const int paris = addTrip(dao, QStringLiteral("Paris"), QStringLiteral("March 5, 2012"),
                              QStringLiteral("Spring break"), cad, eur);
    addTrip(dao, QStringLiteral("Oslo"), QStringLiteral("June 1, 2013"), QStringLiteral("Fjords"),
            QStringLiteral("NOK"), QStringLiteral("NOK"));
    const int rome = addTrip(dao, QStringLiteral("Rome"), QStringLiteral("March 14, 2012"),
                             QStringLiteral("Food, art, ruins"), eur, eur);
    const int alps = addTrip(dao, QStringLiteral("Alps"), QStringLiteral("July 1, 2014"),
                             QStringLiteral("Hiking"), cad, QStringLiteral("CHF"));

    addExpense(dao, paris, TAXI, QStringLiteral("March 5, 2012"), 10, eur, cad, 1.23456, QStringLiteral("Airport"));
    // Rome is paid in its home currency at rate 1, so its amounts add up directly: 100 + 20 + 15 +
    // 30 + 80 = 245 EUR. Its dates are out of order on purpose of sorting and filtering: March
    // comes in both 2012 and 2013, and as plain text "April 5, 2012" would sort before "March 15,
    // 2012".
    addExpense(dao, rome, HOTEL, QStringLiteral("March 15, 2012"), 100, eur, eur, 1, QStringLiteral("Two nights"));
    addExpense(dao, rome, FOOD, QStringLiteral("March 5, 2013"), 20, eur, eur, 1, QStringLiteral("Pizza"));
    addExpense(dao, rome, FOOD, QStringLiteral("April 5, 2012"), 15, eur, eur, 1, QStringLiteral("Gelato, coffee"));
    addExpense(dao, rome, TAXI, QStringLiteral(""), 30, eur, eur, 1, QStringLiteral("Station"));
    addExpense(dao, rome, HOTEL, QStringLiteral("May 20, 2012"), 80, eur, eur, 1, QStringLiteral("Last night"));
    addExpense(dao, alps, HOTEL, QStringLiteral("July 1, 2014"), 100, QStringLiteral("CHF"), cad, 1.5, QStringLiteral("Hut"));
    addExpense(dao, alps, FOOD, QStringLiteral("July 2, 2014"), 20, eur, cad, 1.4, QStringLiteral("Fondue"));

    addPlan(dao, paris, {QStringLiteral("March"), QStringLiteral("5"), QStringLiteral("2012"), QStringLiteral("14"), QStringLiteral("30")},
            QStringLiteral("Museum"), QStringLiteral("Louvre, Paris"), QStringLiteral(""));
    addPlan(dao, paris, {QStringLiteral("March"), QStringLiteral("6"), QStringLiteral("2012"), QStringLiteral("09"), QStringLiteral("00")},
            QStringLiteral("Dinner"), QStringLiteral("Le Marais"), QStringLiteral("Booked, 8 pm"));
}

// Needs seed() to have run: the taxi is found by its trip's title and its description, because
// seed() hands out no ids. The dao is declared first so that it outlives the store and the query
// using its connection.
void shareParis()
{
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    QSqlQuery taxi(dao.sqlConnection());
    taxi.exec(QStringLiteral("SELECT e.id, e.trip_id FROM expenses e JOIN trips t ON t.id = e.trip_id"
                             " WHERE t.title = 'Paris' AND e.description = 'Airport'"));
    taxi.next();
    const int tripId = taxi.value(1).toInt();
    const int ana = store.addMember(tripId, QStringLiteral("Ana"));
    const int bo = store.addMember(tripId, QStringLiteral("Bo"));
    // Column 0 is the expense and column 1, read above, its trip. Ana is the payer, and the three
    // people get the same value, 1.
    store.saveSplit(taxi.value(0).toInt(), {ana, ExpenseSplit::Mode::Equally, {{CompanionStore::ME, 1}, {ana, 1}, {bo, 1}}});
}

// Reads the model, not the painted rows, so rows scrolled out of view count too. The list must not
// be null, which shownList() can return.
QStringList descriptions(const QListView *list)
{
    QStringList texts;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStringList lines = model->index(row, 0).data(RowRole::Lines).toStringList();
        // A row without lines still adds an empty text, so positions in the result match the rows.
        texts.append(lines.isEmpty() ? QString() : lines.last());
    }
    return texts;
}

} // namespace ReportsFixture

namespace {
// Returns false so that callers can write "step || missing(...)" and warn only when the step
// fails.
bool missing(const QString &what)
{
    qWarning("%s", qPrintable(what));
    return false;
}
} // namespace

ReportsDriver::ReportsDriver()
    : ScreenDriver(new ReportsView)
{
}

ReportsView *ReportsDriver::view() const
{
    // The cast is unchecked, so this holds only while the screen on show is the ReportsView.
    return static_cast<ReportsView *>(screen());
}

bool ReportsDriver::chooseKind(const QString &radioName) const
{
    auto *radio = find<QAbstractButton>(radioName);
    if (!radio || !radio->isVisible())
        return missing(QStringLiteral("no visible ") + radioName);
    // The click goes 14 pixels from the left edge at half height, so a button 40 high is hit at
    // (14, 20). The checked state is read afterwards because a click alone does not prove the
    // choice was taken.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(14, radio->height() / 2));
    return radio->isChecked() || missing(radioName + QStringLiteral(" not checked"));
}

bool ReportsDriver::generate() const
{
    return tap(QStringLiteral("btnGenerate")) || missing(QStringLiteral("no generate button"));
}

bool ReportsDriver::generate(const QString &radioName, const QList<QPair<QString, QString>> &choices) const
{
    // Without a generate button on show the report panel is open, and btnFilter leads back to the
    // filter.
    if (!isShown(QStringLiteral("btnGenerate")) && !tap(QStringLiteral("btnFilter")))
        return missing(QStringLiteral("no way back to the filter"));
    // chooseKind() has already warned, so no second message is added.
    if (!chooseKind(radioName))
        return false;
    // Taken in the order given, stopping at the first that cannot be chosen; with no choices the
    // filters stay as they are.
    for (const auto &[button, label] : choices) {
        if (!choose(button, label))
            return missing(QStringLiteral("cannot choose %1 with %2").arg(label, button));
    }
    return generate();
}

QListView *ReportsDriver::shownList() const
{
    const auto lists = find<QGroupBox>(QStringLiteral("pnlReports"))->findChildren<QListView *>();
    for (QListView *list : lists) {
        // isHidden() looks at the list's own flag, not its parents', so a list can be returned
        // even while the panel around it is hidden.
        if (!list->isHidden())
            return list;
    }
    return nullptr;
}

QString ReportsDriver::reportTitle() const
{
    return find<QGroupBox>(QStringLiteral("pnlReports"))->title();
}

bool ReportsDriver::emailEnabled() const
{
    return find<QAbstractButton>(QStringLiteral("btnEmail"))->isEnabled();
}

bool ReportsDriver::email(const QString &address, bool accept) const
{
    // The enabled check comes before the tap, so a disabled button is reported here and not as a
    // missing prompt.
    if (!emailEnabled() || !tap(QStringLiteral("btnEmail")))
        return missing(QStringLiteral("no enabled e-mail button"));
    Confirm *prompt = openConfirm();
    if (!prompt)
        return missing(QStringLiteral("no e-mail prompt"));
    auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("promptValue"));
    if (!field || !field->isVisible())
        return missing(QStringLiteral("the prompt has no address field"));
    QTest::keyClicks(field, address);
    return answer(accept);
}
