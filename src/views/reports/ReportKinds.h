#pragma once

#include "export/CsvTable.h"
#include "views/reports/ReportFilter.h"
#include "views/reports/ReportKind.h"

#include <QList>
#include <QString>

class ReportPage;
class VelmoraDAO;

// What a report kind is chosen and filtered by.
enum class ReportFilterBy { Nothing, Trip, ExpenseType, Date };

// How one report kind is made: shown on screen, written as an e-mail body and as a table.
struct ReportMaker {
    // Fills the report page under title; answers whether rows were found.
    bool (*show)(ReportPage &page, const ReportFilter &filter, const QString &title);
    // The e-mail body, read on a thread of its own (long lists are).
    QString (*body)(VelmoraDAO &store, const ReportFilter &filter);
    // Every row as the saved file holds it.
    CsvTable (*table)(VelmoraDAO &store, const ReportFilter &filter);
};

// One report kind: its radio button, its filter, its titles and its maker. A new kind is a
// row of the table and its maker (ReportKinds.cpp).
struct ReportKindRow {
    ReportKind kind;
    // The kind handleTripFilter names ("texpsum", "texp", "plan"), or the filter's list type.
    const char *key;
    const char *radioName;
    const char *radioText;
    ReportFilterBy filterBy;
    bool grandTotals;
    // The report panel's title (and the saved file's).
    const char *title;
    // The e-mail service's report name and subject.
    const char *rep;
    const char *subject;
    ReportMaker maker;

    QString screenTitle() const;
    QString radioCaption() const;
    // The e-mail's field for the filter ("trip", "typ", "dt"; none for all trips), its value
    // (the choice as the traveller sees it) and the saved file's line for it.
    QString mailField() const;
    QString filterValue(const ReportFilter &filter) const;
    QString filterLine(const ReportFilter &filter) const;
};

namespace ReportKinds {

// Every kind, in the order the filter panel offers them.
const QList<ReportKindRow> &all();
// The row of kind or of key; nullptr for None or an unknown key.
const ReportKindRow *find(ReportKind kind);
const ReportKindRow *find(const QString &key);

} // namespace ReportKinds
