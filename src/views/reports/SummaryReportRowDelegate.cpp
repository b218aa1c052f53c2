/*
 * Turns one expense type's totals into the text and figures of a report row: home sums first, then
 * the count not converted, then the sums as paid.
 */
#include "views/reports/SummaryReportRowDelegate.h"

#include "views/helpers/ExpenseTypeName.h"

#include "views/common/NumberFormat.h"

SummaryReportRowDelegate::SummaryReportRowDelegate(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList SummaryReportRowDelegate::lines(const TypeTotals &row)
{
    return {ExpenseTypeName::shown(row.expDesc)};
}

QList<ReportFigure> SummaryReportRowDelegate::figures(const TypeTotals &row)
{
    QList<ReportFigure> figures;
    for (const CurrencyAmount &home : row.totals.home)
        figures.append({NumberFormat::amount(home.amount, home.currency), home.currency});
    // The count is no money, so its currency stays empty; at zero the row has no such figure.
    if (row.totals.notConverted > 0)
        figures.append({NumberFormat::notConverted(row.totals.notConverted), QString()});
    for (const CurrencyAmount &paid : row.totals.paid)
        figures.append({NumberFormat::amount(paid.amount, paid.currency), paid.currency});
    return figures;
}
