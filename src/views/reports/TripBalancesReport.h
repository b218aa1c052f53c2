#pragma once

#include "export/CsvTable.h"
#include "model/CompanionStore.h"

#include <QList>
#include <QString>
#include <QStringList>

class VelmoraDAO;

// The rows of the trip balances report: each member's balance per currency paid, then, where
// expenses were converted, in the home currency at the rates they were booked at, then the
// transfers that settle each currency paid. Shown, e-mailed and saved from the same rows.
class TripBalancesReport {
public:
    struct Line {
        enum class Kind { Paid, Home, Transfer };
        Kind kind = Kind::Paid;
        QString member;
        // Who receives a transfer; empty for a balance.
        QString to;
        QString currency;
        // A balance (more than 0: is owed) or a transfer's amount, in minor units.
        qint64 minor = 0;
        friend bool operator==(const Line &, const Line &) = default;
    };

    static QList<Line> lines(const CompanionStore::Balances &balances);
    // The trip's lines; none when nothing of it is shared.
    static QList<Line> read(VelmoraDAO &store, const QString &tripId);

    // A row as the report list shows it: who owes, is owed or pays, then the section it is of.
    static QStringList shown(const Line &line);
    // The e-mail body: "data", then per line "[section:...,member:...,to:...,amount:...,currency:...]".
    static QString body(const QList<Line> &lines);
    static CsvTable table(const QList<Line> &lines);

    // The amount as a decimal in the currency's minor units ("-12.50", "334", "1.250").
    static QString decimal(qint64 minor, const QString &currency);
};
