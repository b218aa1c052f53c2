/*
 * Turns each settlement into one translated sentence, in the order given, with member ids resolved
 * to names, the amount scaled out of minor units and the day in the locale's short form.
 */
#include "views/companions/TransferLines.h"

#include "views/common/NumberFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

QString nameOf(const QList<CompanionStore::Member> &members, int memberId)
{
    for (const CompanionStore::Member &member : members)
        if (member.id == memberId)
            return member.name;
    // An id that matches no member gives an empty name; the sentence is still built, with nothing
    // in the name's place.
    return QString();
}

} // namespace

QStringList TransferLines::of(const QList<CompanionStore::Settlement> &settlements,
                              const QList<CompanionStore::Member> &members)
{
    QStringList lines;
    for (const CompanionStore::Settlement &s : settlements) {
        const QDate day = QDate::fromString(s.settleDate, Qt::ISODate);
        // Amounts are whole minor units: 1000 in a currency with two minor digits is divided by
        // 10^2 and shown as 10.00.
        const QString money =
            NumberFormat::money(double(s.amount) / std::pow(10.0, NumberFormat::minorUnits(s.currency)), s.currency);
        // The balances page's own words.
        lines.append(QCoreApplication::translate("BalancesView", "Transfer: %1 paid %2 %3 on %4")
                         .arg(nameOf(members, s.from), nameOf(members, s.to), money,
                              QLocale().toString(day, QLocale::ShortFormat)));
    }
    return lines;
}
