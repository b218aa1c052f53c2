#pragma once

#include "export/DataExport.h"
#include "export/ReportDocument.h"
#include "model/Records.h"

#include <QHash>
#include <QList>

// The rows of each report kind as an exported table: amounts in C format beside their
// currency codes, dates in ISO form beside the stored text, rates as stored. Widget-free.
namespace ReportExport {

CsvTable trips(const QList<AllTripDetails> &trips);
CsvTable summary(const QList<AllTripDetails> &rows);
// Expense rows; stored gives each expense's amount and rate at full precision.
CsvTable expenses(const QList<AllTripDetails> &rows, const QHash<int, DataExport::Money> &stored);
CsvTable plans(const QList<Plan> &plans);

} // namespace ReportExport
