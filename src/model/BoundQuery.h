#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Prepares sql on db, binds args in order and runs it; throws DatabaseError on failure.
// An unpaired surrogate in a text is bound as U+FFFD.
QSqlQuery runBound(QSqlDatabase db, const QString &sql, const QVariantList &args = {});
// Runs sql once per entry of rows, prepared once: each row's args bound as runBound binds them.
void runBoundEach(QSqlDatabase db, const QString &sql, const QList<QVariantList> &rows);
// text as it is bound: each unpaired surrogate as U+FFFD, every other character as it is.
QString storableText(QString text);
