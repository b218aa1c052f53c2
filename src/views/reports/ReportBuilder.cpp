/*
 * Serializes report rows to a single string through two helpers: body() starts with "data" and
 * appends one record per row, and record() wraps name and value pairs in brackets. Each public
 * builder supplies a key test, a field list and a separator. Expense fields are put together in
 * one place, so both expense reports stay alike. The order of fields is part of the output, so
 * adding or moving one changes the text the reader gets.
 */
#include "views/reports/ReportBuilder.h"

#include "views/common/NumberFormat.h"

#include <QStringList>

#include <utility>

namespace {

using Field = std::pair<QString, QString>;

// "[" fields "]"; the fields are left out when the row has no key, leaving "[]".
QString record(bool hasKey, const QList<Field> &fields, QChar separator)
{
    // Stays empty for a row without a key; joining an empty list gives an empty string, hence
    // "[]".
    QStringList written;
    if (hasKey) {
        for (const auto &[name, value] : fields)
            written.append(name + separator + value);
    }
    return QLatin1Char('[') + written.join(QLatin1Char(',')) + QLatin1Char(']');
}

// write turns one row into its bracketed text. Records follow each other with nothing between
// them, and an empty list gives plain "data".
template <class Row, class Writer>
QString body(const QList<Row> &rows, Writer write)
{
    QString text = QStringLiteral("data");
    for (const Row &row : rows)
        text += write(row);
    return text;
}

// An expense (or a group of them) without a rate has no home amount to write, and no zero.
Field homeCurrencyField(const AllTripDetails &row)
{
    return {QStringLiteral("homeCurrency"), row.notConverted > 0 ? QString() : row.homeCurrency};
}

// The words take the place of the number when even one expense of a group lacks a rate, because a
// partial sum would pass for the whole.
Field homeAmountField(const AllTripDetails &row)
{
    return {QStringLiteral("homeAmount"),
            row.notConverted > 0 ? QStringLiteral("not converted") : ReportBuilder::number(row.homeAmount)};
}

// Shared by buildExpenseString() and buildExpDateString(), so a field added here appears in both.
QList<Field> expenseFields(const AllTripDetails &row)
{
    return {
        {QStringLiteral("expDate"), ReportBuilder::stripCommas(row.expDate)},
        // The type's description goes as stored, commas included.
        {QStringLiteral("expDesc"), row.expDesc},
        {QStringLiteral("description"), ReportBuilder::escapeText(row.description)},
        homeCurrencyField(row),
        homeAmountField(row),
        {QStringLiteral("paidCurrency"), row.paidCurrency},
        {QStringLiteral("amount"), ReportBuilder::number(row.amount)},
        {QStringLiteral("exchangeRate"), row.notConverted > 0 ? QString() : ReportBuilder::number(row.exchangeRate)},
    };
}

// March, 5, 2012, 10 and 30 become "March 5 2012 10:30". Empty parts leave their spaces and the
// colon in place.
QString planTime(const Plan &plan)
{
    const QChar space = QLatin1Char(' ');
    return ReportBuilder::stripCommas(plan.when_month + space + plan.when_day + space
                                      + plan.when_year + space + plan.when_hour
                                      + QLatin1Char(':') + plan.when_minute);
}

const QChar FIELD_SEPARATOR = QLatin1Char(':');
// A plan's time holds a colon itself.
const QChar PLAN_FIELD_SEPARATOR = QLatin1Char('~');

} // namespace

// A trip titled "Rome, Italy" on "March 5, 2012" with no description gives "data[title:Rome&#044;
// Italy,tripDate:March 5 2012,description:]". The key test is isNull(), so a title that is empty
// but not null still gets its fields written.
QString ReportBuilder::arrayCollectionToString(const QList<AllTripDetails> &trips)
{
    return body(trips, [](const AllTripDetails &trip) {
        return record(!trip.title.isNull(),
                      {{QStringLiteral("title"), escapeText(trip.title)},
                       {QStringLiteral("tripDate"), stripCommas(trip.tripDate)},
                       {QStringLiteral("description"), escapeText(trip.description)}},
                      FIELD_SEPARATOR);
    });
}

QString ReportBuilder::buildExpenseString(const QList<AllTripDetails> &expenseRows)
{
    return body(expenseRows, [](const AllTripDetails &row) {
        return record(!row.expDate.isNull(), expenseFields(row), FIELD_SEPARATOR);
    });
}

QString ReportBuilder::buildExpDateString(const QList<AllTripDetails> &expenseRowsWithTrip)
{
    return body(expenseRowsWithTrip, [](const AllTripDetails &row) {
        // The trip's title goes as stored.
        QList<Field> fields{{QStringLiteral("trip"), row.title}};
        // Appended after the trip, which must stay the first field of the record.
        fields.append(expenseFields(row));
        return record(!row.expDate.isNull(), fields, FIELD_SEPARATOR);
    });
}

QString ReportBuilder::buildPlanString(const QList<Plan> &plans)
{
    // Fields here are joined with "~", so the colon inside the time cannot be taken for the end of
    // a name.
    return body(plans, [](const Plan &plan) {
        return record(!plan.plan_where.isNull(),
                      {{QStringLiteral("when"), planTime(plan)},
                       {QStringLiteral("what"), escapeText(plan.plan_what)},
                       {QStringLiteral("where"), escapeText(plan.plan_where)},
                       {QStringLiteral("info"), escapeText(plan.info)}},
                      PLAN_FIELD_SEPARATOR);
    });
}

QString ReportBuilder::buildSummaryString(const QList<AllTripDetails> &summaryRows)
{
    return body(summaryRows, [](const AllTripDetails &row) {
        // A summary row stands for a group of expenses, so it has no date, description or exchange
        // rate to write.
        return record(!row.expDesc.isNull(),
                      {{QStringLiteral("expDesc"), row.expDesc},
                       homeCurrencyField(row),
                       homeAmountField(row),
                       {QStringLiteral("paidCurrency"), row.paidCurrency},
                       {QStringLiteral("amount"), number(row.amount)}},
                      FIELD_SEPARATOR);
    });
}

QString ReportBuilder::escapeText(const QString &text)
{
    // replace() changes the string in place, so it works on a copy and leaves the caller's text
    // alone. "Tea, cake" becomes "Tea&#044; cake".
    return QString(text).replace(QLatin1Char(','), QStringLiteral("&#044;"));
}

QString ReportBuilder::stripCommas(const QString &dateText)
{
    return QString(dateText).remove(QLatin1Char(','));
}

// Numbers in all records pass through here, so their format is settled in one place.
QString ReportBuilder::number(double value)
{
    return NumberFormat::shortest(value);
}
