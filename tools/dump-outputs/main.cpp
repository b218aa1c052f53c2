// Writes every list, report, e-mail body and CSV table the app makes of a big made-up store
// (a few thousand expenses over many trips) to one text file, so two builds can be compared
// byte for byte: `velmora-dump-outputs out.txt`. Runs offscreen with a data folder of its own;
// `velmora-dump-outputs out.txt FOLDER` dumps the store in FOLDER instead (e.g. a copy of a
// benchmark's million-row store).
#include "ExpensesScreenDriver.h"
#include "PlannerScreenDriver.h"
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "export/DataExport.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/common/RecordListModel.h"
#include "views/common/StoreThreadGate.h"
#include "views/reports/ReportBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QTextStream>

namespace {

// Borrowed pointer to the stream local to main. It must be set before the first dump, since line()
// and dumpCsv() write through it without a null check.
QTextStream *out = nullptr;

void line(const QString &text) { *out << text << '\n'; }

const QStringList kCurrencies = {QStringLiteral("EUR"), QStringLiteral("CAD"), QStringLiteral("USD"),
                                 QStringLiteral("CHF"), QStringLiteral("JPY"), QStringLiteral("GBP")};
const QStringList kMonths = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                             QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                             QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                             QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// Budget of trip t, ending on the 28th of the month after the trip's own, in the same year. For t
// = 3 that is May 28, 2013, with amount 1499.99 counted per day; even t give a budget for the
// whole trip. December would wrap to January of the same year, but seed() asks only for t = 0, 3,
// 6, 9 and 12.
TripBudget budget(int t)
{
    TripBudget b;
    b.endDate = QStringLiteral("%1 28, %2").arg(kMonths[(t + 1) % 12]).arg(2010 + t % 5);
    b.amount = 500.0 + 333.33 * t;
    b.perDay = t % 2;
    return b;
}

// Each value is worked out from the loop index, with nothing random, so every run seeds the same
// data. Changing a formula or the order of the inserts changes the dump and breaks comparison with
// earlier ones.
void seed()
{
    VelmoraDAO dao;
    QList<int> trips;
    for (int t = 0; t < 14; ++t) {
        Trips trip;
        trip.title = QStringLiteral("Trip %1, %2").arg(t).arg(kCurrencies[t % 6]);
        trip.description = QStringLiteral("About, trip %1").arg(t);
        trip.tripDate = QStringLiteral("%1 %2, %3").arg(kMonths[t % 12]).arg(1 + t).arg(2010 + t % 5);
        trip.homeCurrency = kCurrencies[t % 6];
        // The offset is 1 for even t and 2 for odd t, so the trip currency never equals the home
        // currency: t = 5 has GBP at home and (5 + 1 + 1) % 6 = 1, CAD, abroad.
        trip.tripCurrency = kCurrencies[(t + 1 + t % 2) % 6];
        trip.tripPhoto = QString();
        const int id = StoreFixture::addTrip(dao, trip);
        trips.append(id);
        if (t % 3 == 0)
            dao.updateTripBudget(id, budget(t));
    }
    // Trip 13 stays without expenses.
    for (int i = 0; i < 3600; ++i) {
        // 7 and 13 share no factor, so each run of 13 expenses visits trips 0 to 12 once, out of
        // order: 0, 7, 1, 8 and so on. Each trip gets 276 or 277 expenses.
        const int t = (i * 7) % 13;
        const QString paid = kCurrencies[(i / 3) % 6];
        const QString home = kCurrencies[t % 6];
        // Runs from 0.01 to 131.55 and is never zero. An odd i % 5 adds half a cent, so rounding
        // shows in the totals: i = 1 gives 1.37 + 0.005 + 0.01 = 1.385.
        const double amount = (i % 97) * 1.37 + (i % 5) * 0.005 + 0.01;
        double rate = paid == home ? 1.0 : 0.3 + (i % 41) * 0.0731;
        // This also overrides the rate of 1 for an expense paid in the home currency. Other rates
        // are at least 0.3, so the exact comparison with 0 below picks out just these rows.
        if (i % 29 == 0)
            rate = 0; // not converted yet
        // Every 53rd expense has no date. As 6 divides 12, the month fixes the year: March is
        // always 2012, April and October 2013, July 2010.
        const QString date = i % 53 == 0 ? QString()
                                         : QStringLiteral("%1 %2, %3").arg(kMonths[i % 12]).arg(1 + i % 28).arg(2010 + i % 6);
        // Unconverted expenses come in two forms: odd i has no home currency either (i = 29), even
        // i keeps it (i = 58). Every fourth description ends right after its comma and space.
        StoreFixture::addExpense(dao, trips[t], 1 + i % 10, date, amount, paid, rate == 0 && i % 2 ? QString() : home,
                                 rate, QStringLiteral("Expense %1, %2").arg(i).arg(i % 4 ? QStringLiteral("x") : QString()));
    }
    // The plans also go to trips 0 to 12 only, so trip 13 has neither expenses nor plans. Hours
    // are padded to two digits, as in 07, and every third plan has no info.
    for (int i = 0; i < 700; ++i) {
        StoreFixture::addPlan(dao, trips[i % 13],
                              {kMonths[i % 12], QString::number(1 + i % 28), QString::number(2010 + i % 4),
                               QStringLiteral("%1").arg(i % 24, 2, 10, QLatin1Char('0')), QStringLiteral("15")},
                              QStringLiteral("Plan %1").arg(i), QStringLiteral("Place, %1").arg(i % 17),
                              i % 3 ? QStringLiteral("Info %1").arg(i) : QString());
    }
}

// Every row of a windowed list, asking for the next window until there is none.
QList<QStringList> allRows(QListView *list)
{
    QAbstractItemModel *model = list->model();
    // rowCount() covers only the windows fetched so far, so all of them are pulled in before any
    // row is read. The empty braces are the invalid index, the root of the list.
    while (model->canFetchMore({}))
        model->fetchMore({});
    QList<QStringList> rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows.append(model->index(r, 0).data(RowRole::Lines).toStringList());
    return rows;
}

// The list must not be null. Its model stays fully fetched afterwards.
void dumpList(const QString &title, QListView *list)
{
    line(QStringLiteral("== ") + title);
    for (const QStringList &row : allRows(list))
        line(row.join(QStringLiteral(" | ")));
}

void dumpCsv(const CsvTable &table)
{
    line(QStringLiteral("== csv ") + table.name);
    *out << QString::fromUtf8(table.encode());
}

// Also until the store's background reads (spent lines, totals) have ended and told what
// they read, however long a big store makes them.
void settle(int ms = 30)
{
    // Five rounds of ms / 5 + 1 milliseconds, so the wait is slightly longer than asked: 30 gives
    // 5 x 7 = 35.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(ms / 5 + 1);
    }
    QElapsedTimer waited;
    waited.start();
    // Ends after ten checks in a row, 5 ms apart, that find no thread inside the gate. One busy
    // check starts the count again, so a read that follows closely on another is waited for too.
    // After two minutes it gives up without an error, and the caller goes on with whatever is
    // shown.
    for (int idle = 0; idle < 10 && waited.elapsed() < 120000;) {
        QTest::qWait(5);
        idle = StoreThreadGate::inside() > 0 ? 0 : idle + 1;
    }
}

void dumpExpenses()
{
    ExpensesScreenDriver screen;
    settle(200);
    dumpList(QStringLiteral("trips"), screen.find<QListView>(QStringLiteral("lstTrips")));
    // Rows are tapped by position, not by trip id. The count is taken after dumpList() has fetched
    // the whole list, so trips beyond the first window are included.
    const int count = screen.rows(QStringLiteral("lstTrips")).size();
    for (int t = 0; t < count; ++t) {
        screen.tapRow(QStringLiteral("lstTrips"), t);
        // The header labels are filled from background reads, so reading them before this wait
        // could catch old or empty text.
        settle(300);
        // The label texts go in through one arg() call with several strings, which replaces all
        // markers in a single pass. A percent sign and digit inside a label is therefore not taken
        // for a marker.
        line(QStringLiteral("== header %1: %2 / %3 / %4").arg(t)
                 .arg(screen.text(QStringLiteral("lblTripTotal")), screen.text(QStringLiteral("lblTripDetails")),
                      screen.text(QStringLiteral("lblBudget"))));
        dumpList(QStringLiteral("trip expenses %1").arg(t), screen.find<QListView>(QStringLiteral("lstTripExpenses")));
        // Back to the trips list, which the next tapRow() needs.
        screen.tap(QStringLiteral("btnBack2"));
        settle();
    }
    settle(200);
    dumpList(QStringLiteral("trips after"), screen.find<QListView>(QStringLiteral("lstTrips")));
}

void dumpReports(TestFormServer &server)
{
    ReportsDriver screen;
    settle();
    // Makes one report, then dumps its title line, its rows and, where it can be mailed, the form
    // the server received. The choices pair a button's name with the entry to pick from it. A
    // report that cannot be made leaves a line saying so, so the dump still shows it was tried.
    const auto report = [&](const QString &name, const QString &radio, const QList<QPair<QString, QString>> &choices) {
        if (!screen.generate(radio, choices)) {
            line(QStringLiteral("== report %1: not generated").arg(name));
            return;
        }
        settle(200);
        line(QStringLiteral("== report %1: %2 / %3 %4 %5").arg(name, screen.reportTitle(),
                                                               screen.text(QStringLiteral("lblHomeTotal")),
                                                               screen.text(QStringLiteral("lblSlash")),
                                                               screen.text(QStringLiteral("lblExcTotal"))));
        if (QListView *list = screen.shownList())
            dumpList(name, list);
        // Taken before sending, this count is also the index of the request to come: with 3
        // requests so far, the new one is at index 3.
        const int before = server.requestCount();
        if (screen.emailEnabled() && screen.email(QStringLiteral("me@example.org"))) {
            // A long report's body is written on a thread first: a big store's can take seconds.
            server.waitForRequests(before + 1, 120000);
            // If the wait ran out, value() gives an empty form, and only the heading is written.
            const QUrlQuery form = server.requests().value(before);
            line(QStringLiteral("== e-mail ") + name);
            for (const auto &item : form.queryItems(QUrl::FullyDecoded))
                line(item.first + QStringLiteral("=") + item.second);
            settle();
            // The message has to go before the next report uses the screen.
            screen.closeMessage();
        }
    };
    report(QStringLiteral("all trips"), QStringLiteral("rdoTrip"), {});
    VelmoraDAO dao;
    const QList<AllTripDetails> trips = dao.getTrips();
    // Trips are picked by title, so two trips with the same title could not be told apart here.
    // The seeded titles carry the trip's number.
    for (const AllTripDetails &trip : trips) {
        for (const QString &kind : {QStringLiteral("rdoTripExpSumm"), QStringLiteral("rdoTripExp"), QStringLiteral("rdoTripPlan")})
            report(kind + QStringLiteral(" ") + trip.title, kind, {{QStringLiteral("btnTrip"), trip.title}});
    }
    for (const ExpenseType &type : dao.getExpenseTypes())
        report(QStringLiteral("type ") + type.expDesc, QStringLiteral("rdoExpType"), {{QStringLiteral("btnExpType"), type.expDesc}});
    // In the seeded store every dated March expense falls in 2012 and none of the July ones does,
    // so the month and year pair covers both a match and a miss.
    for (const QString &month : {QStringLiteral("March"), QStringLiteral("July")}) {
        report(QStringLiteral("month ") + month, QStringLiteral("rdoExpDate"), {{QStringLiteral("btnMonth"), month}});
        report(QStringLiteral("month year ") + month, QStringLiteral("rdoExpDate"),
               {{QStringLiteral("btnMonth"), month}, {QStringLiteral("btnYear"), QStringLiteral("2012")}});
    }
    report(QStringLiteral("year 2013"), QStringLiteral("rdoExpDate"), {{QStringLiteral("btnYear"), QStringLiteral("2013")}});
}

// Reads the store directly, without any screen, so a difference here comes from the queries or the
// text builders rather than from the widgets.
void dumpStore()
{
    VelmoraDAO dao;
    const QList<AllTripDetails> trips = dao.getTrips();
    for (const AllTripDetails &trip : trips) {
        const QString id = QString::number(trip.id);
        const MoneyTotals totals = dao.getTripTotals(id);
        line(QStringLiteral("== store totals %1: %2 not converted").arg(id).arg(totals.notConverted));
        // 17 significant digits identify a double exactly, so even a change in the last bit of a
        // sum shows in the comparison.
        for (const CurrencyAmount &sum : totals.home)
            line(QStringLiteral("home %1 %2").arg(sum.currency).arg(sum.amount, 0, 'g', 17));
        for (const CurrencyAmount &sum : totals.paid)
            line(QStringLiteral("paid %1 %2").arg(sum.currency).arg(sum.amount, 0, 'g', 17));
        for (const CurrencyTotal &spent : dao.getTripSpending(id))
            line(QStringLiteral("spent %1 %2").arg(spent.currency).arg(spent.cents));
        line(QStringLiteral("total text ") + dao.getTripExpensesTotal(id));
        dumpCsv(DataExport(dao.sqlConnection()).tripExpenses(trip.id));
    }
    // The type and date reports' rows and e-mail bodies, as their screens read them.
    for (const ExpenseType &type : dao.getExpenseTypes()) {
        const QString id = QString::number(type.id);
        line(QStringLiteral("== by type %1: %2").arg(id, dao.getTripExpensesTotalByType(id)));
        line(ReportBuilder::buildExpDateString(dao.getTripExpensesByType(id)));
    }
    // Seeded July expenses fall on days 3, 7, 11, 15, 19, 23 and 27. None is on July 2 itself, but
    // 23 and 27 begin with the same text.
    for (const QString &part : {QStringLiteral("March"), QStringLiteral("2013"), QStringLiteral("July 2")}) {
        line(QStringLiteral("== by date %1: %2").arg(part, dao.getTripExpensesTotalByDate(part)));
        line(ReportBuilder::buildExpDateString(dao.getTripExpensesByDate(part)));
    }
    for (const CsvTable &table : DataExport(dao.sqlConnection()).everything())
        dumpCsv(table);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application object is built, so it must be set before that.
    // A platform already chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnvironment::initProgram();
    TestEnvironment::freshDatabase();
    // A given folder replaces the fresh store and is not seeded. This has to happen before the
    // dumps open the store.
    if (argc > 2)
        VelmoraDAO::setDatabaseDir(QString::fromLocal8Bit(argv[2]));
    else
        seed();
    TestFormServer server;
    // Started before url() is asked for below, and before any report is mailed.
    server.start();
    server.setHandler([](const QUrlQuery &) { return TestFormServer::Answer{"Report sent"}; });
    Settings::setEmailServiceUrl(server.url(QStringLiteral("/email")));
    // Conversion requests are refused, so no live exchange rate can get into the dump and make two
    // runs differ.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));

    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("outputs.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream stream(&file);
    // The stream lives until main returns, which covers all three dumps.
    out = &stream;
    dumpStore();
    dumpExpenses();
    dumpReports(server);
    stream.flush();
    return 0;
}
