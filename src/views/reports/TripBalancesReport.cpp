/*
 * Builds the trip balances report from one list of lines, which the screen, the e-mail body and
 * the saved table each format in their own way. read() fetches a trip's balances and hands them to
 * lines(), which puts balances before transfers. Amounts stay whole minor units until they are
 * formatted: moneyOf() for the eye, decimal() for the e-mail and the table. Screen and table use
 * translated section names, the e-mail fixed English ones.
 */
#include "views/reports/TripBalancesReport.h"

#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "trips/SettleUp.h"
#include "views/common/NumberFormat.h"
#include "views/reports/ReportBuilder.h"

#include <QCoreApplication>
#include <cmath>

namespace {

using Line = TripBalancesReport::Line;

// Balances and members pair up by index, so both lists must keep the same order; the shorter one
// ends the loop.
void addBalances(QList<Line> &lines, Line::Kind kind, const MemberBalances &balances,
                 const QList<CompanionStore::Member> &members)
{
    for (const QString &currency : balances.currencies()) {
        const QList<qint64> of = balances.of(currency);
        for (int i = 0; i < of.size() && i < members.size(); ++i)
            lines.append({kind, members[i].name, QString(), currency, of[i]});
    }
}

QString moneyOf(qint64 minor, const QString &currency)
{
    // With two minor units, 1250 becomes 12.50 before it is formatted.
    return NumberFormat::money(double(minor) / std::pow(10.0, NumberFormat::minorUnits(currency)), currency);
}

// The balances panel's own words, so the report reads as the panel does.
QString panelText(const char *text)
{
    return QCoreApplication::translate("BalancesView", text);
}

// The e-mail names each line's section in the service's words, never translated.
QString sectionOf(Line::Kind kind)
{
    switch (kind) {
    case Line::Kind::Paid:
        return QStringLiteral("Balance as paid");
    case Line::Kind::Home:
        return QStringLiteral("Balance at booked rates");
    case Line::Kind::Transfer:
        break;
    }
    return QStringLiteral("Suggested transfer");
}

// Transfers of every currency share one section name, while a balance's section names its
// currency.
QString shownSection(const Line &line)
{
    switch (line.kind) {
    case Line::Kind::Paid:
        return panelText("Paid in %1").arg(line.currency);
    case Line::Kind::Home:
        return panelText("In %1 at booked rates").arg(line.currency);
    case Line::Kind::Transfer:
        break;
    }
    return panelText("Suggested transfers");
}

} // namespace

// Paid in EUR and USD with EUR as home, the currency lists differ and the home section is added;
// with EUR alone in both it is left out.
QList<Line> TripBalancesReport::lines(const CompanionStore::Balances &balances)
{
    QList<Line> lines;
    addBalances(lines, Line::Kind::Paid, balances.paid, balances.members);
    // As on the balances panel: the home currency's own section only where it says more.
    if (balances.home.currencies() != balances.paid.currencies())
        addBalances(lines, Line::Kind::Home, balances.home, balances.members);
    // Only the paid balances are settled, each currency by itself. A transfer's from and to are
    // indexes into members; value() gives an empty name for one out of range.
    for (const QString &currency : balances.paid.currencies()) {
        for (const SettleUp::Transfer &t : SettleUp::suggest(balances.paid.of(currency)))
            lines.append({Line::Kind::Transfer, balances.members.value(t.from).name, balances.members.value(t.to).name,
                          currency, t.amount});
    }
    return lines;
}

QList<Line> TripBalancesReport::read(VelmoraDAO &store, const QString &tripId)
{
    return lines(CompanionStore(store.sqlConnection()).balances(tripId.toInt(), Settings::myName()));
}

QStringList TripBalancesReport::shown(const Line &line)
{
    // Who owes, is owed or pays first, where the eye looks; the section under it.
    const QString money = moneyOf(std::abs(line.minor), line.currency);
    // The names and the money go into one arg() call, so a name that contains "%2" is not taken
    // for a placeholder.
    if (line.kind == Line::Kind::Transfer)
        return {panelText("%1 pays %2 %3").arg(line.member, line.to, money), shownSection(line)};
    return {line.minor > 0   ? panelText("%1 is owed %2").arg(line.member, money)
            : line.minor < 0 ? panelText("%1 owes %2").arg(line.member, money)
                             : panelText("%1 is even").arg(line.member),
            shownSection(line)};
}

QString TripBalancesReport::decimal(qint64 minor, const QString &currency)
{
    const int units = NumberFormat::minorUnits(currency);
    // Rounded, because a power that came out just below 100 would be cut to 99.
    const qint64 scale = qint64(std::llround(std::pow(10.0, units)));
    const qint64 whole = std::abs(minor) / scale;
    // The sign comes from minor, not from whole: -5 with two units has a whole part of 0 and must
    // still read -0.05.
    QString text = (minor < 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    // The remainder is padded with zeros to the currency's units, so 1205 gives 12.05 and not
    // 12.5; a currency without minor units gets no point.
    if (units > 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(std::abs(minor) % scale, units, 10, QLatin1Char('0'));
    return text;
}

QString TripBalancesReport::body(const QList<Line> &lines)
{
    // Without lines the body is just this word.
    QString text = QStringLiteral("data");
    for (const Line &line : lines) {
        text += QStringLiteral("[section:%1,member:%2,to:%3,amount:%4,currency:%5]")
                    .arg(sectionOf(line.kind), ReportBuilder::escapeText(line.member), ReportBuilder::escapeText(line.to),
                         decimal(line.minor, line.currency), line.currency);
    }
    return text;
}

CsvTable TripBalancesReport::table(const QList<Line> &lines)
{
    using Column = CsvTable::Column;
    CsvTable table{QStringLiteral("balances"),
                   {QStringLiteral("section"), QStringLiteral("member"), QStringLiteral("to"), QStringLiteral("currency"),
                    QStringLiteral("amount")},
                   {},
                   {{QCoreApplication::translate("ReportExport", "Section")},
                    {QCoreApplication::translate("ReportExport", "Member")},
                    {QCoreApplication::translate("ReportExport", "Pays to")},
                    {QCoreApplication::translate("ReportExport", "Currency"), Column::Kind::Text, -1, false},
                    {QCoreApplication::translate("ReportExport", "Amount"), Column::Kind::Amount, 3}}};
    // Cells follow the column order above, with currency before amount, the reverse of the e-mail
    // body.
    for (const Line &line : lines)
        table.rows.append({shownSection(line), line.member, line.to, line.currency, decimal(line.minor, line.currency)});
    return table;
}
