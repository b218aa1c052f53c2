#pragma once

#include "export/CsvTable.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>

// The stored data as CSV tables, read at full precision straight from the tables (lists and
// reports round rates for display). Errors are thrown as DatabaseError.
class DataExport {
public:
    explicit DataExport(QSqlDatabase db);

    // One trip's expenses, oldest first as stored.
    CsvTable tripExpenses(int tripId);
    // Everything: expenses, trips, plans, packing list, links and contacts, then the trips'
    // companions, splits, shares and settlements.
    QList<CsvTable> everything();

    // The stored amount and rate of each expense id.
    struct Money {
        double amount;
        double rate;
    };
    QHash<int, Money> storedMoney();

    // The expense table's header, shared with report exports of expenses.
    static QStringList expenseHeader();

private:
    QList<CsvTable> companions();
    CsvTable expenses(const QString &condition, const QVariantList &args);
    CsvTable table(const QString &name, const QStringList &header, const QString &sql,
                   const QList<int> &dateColumns = {});

    QSqlDatabase m_db;
};
