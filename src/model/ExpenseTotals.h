#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Each trip's spending kept added up per expense type, paid currency and home currency (none
// while not converted) as expenses are written, so the spent lines, a trip's header, the
// summary report and its donut read a few rows a trip instead of every expense. Kept by the
// file's own triggers, so every writer keeps it, whichever connection or tool it is. Derived:
// never synced, never copied from a backup, only rebuilt from the expenses.
namespace ExpenseTotals {

inline constexpr const char *TABLE = "expense_totals";

// The statements that give a file holding nothing yet the table, its index and its triggers.
QStringList definitions();
// Gives the file the table, its index and its triggers; fills it where it was made now or
// where a trigger was missing or not as this build writes it (it then may not hold what the
// expenses add up to).
void install(QSqlDatabase db);
// Whether the file has the table and every trigger that keeps it, as this build writes it.
bool isKept(QSqlDatabase db);
// Adds the totals up again from the expenses: after rows were copied in without it.
void rebuild(QSqlDatabase db);
// Leaves the totals alone while many rows are copied in, in one transaction that ends with
// install(), which adds them up once.
void suspend(QSqlDatabase db);
// Whether a trigger of that name and text is one this build defines.
bool isOwnTrigger(const QString &name, const QString &sql);

} // namespace ExpenseTotals
