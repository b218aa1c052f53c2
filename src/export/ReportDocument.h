#pragma once

#include "export/CsvTable.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

// A report as it leaves the app: its title, the filters it was made with, its rows, its
// totals and when it was made. Written as CSV (the rows) or as PDF (all of it).
struct ReportDocument {
    QString title;
    QStringList filters;
    CsvTable table;
    QStringList totals;
    QDateTime made;

    // The whole report as a PDF file at path, laid out on the paper size of locale, the
    // table's header repeated on every page. Throws DatabaseError when it cannot be written.
    void writePdf(const QString &path, const QLocale &locale = QLocale()) const;
    // Letter where it is the usual paper, A4 elsewhere.
    static QPageSize::PageSizeId paperFor(const QLocale &locale);
};
