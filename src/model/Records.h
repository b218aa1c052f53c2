#pragma once

// Plain records exchanged between the screens and VelmoraDAO, one per table plus the
// flattened AllTripDetails row. A null QString is an absent text, distinct from "".

#include <QString>
#include <limits>

namespace velmora {
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

struct Trips {
    bool loaded = false;
    int id = 0;
    QString title;
    QString description;
    QString tripDate;
    QString homeCurrency;
    QString tripCurrency;
    QString tripPhoto;
    QString width;
};

struct Expense {
    bool loaded = false;
    int id = 0;
    int trip_id = 0;
    int expType_id = 0;
    QString paidCurrency;
    QString homeCurrency;
    QString expDate;
    double amount = velmora::NaN;
    QString description;
    double exchangeRate = velmora::NaN;
    QString expDesc;
};

struct ExpenseType {
    bool loaded = false;
    int id = 0;
    QString expDesc;
    QString expIcon;
};

struct Plan {
    bool loaded = false;
    int id = 0;
    int trip_id = 0;
    QString trip_title;
    QString when_day;
    QString when_month;
    QString when_year;
    QString when_hour;
    QString when_minute;
    QString plan_what;
    QString plan_where;
    QString info;
};

struct Packlist {
    bool loaded = false;
    int id = 0;
    int trip_id = 0;
    QString item;
    int done = 0;
};

struct Link {
    bool loaded = false;
    int id = 0;
    QString name;
    QString url;
};

struct Contact {
    bool loaded = false;
    int id = 0;
    int trip_id = 0;
    QString name;
    QString phone;
};

struct Currency {
    bool loaded = false;
    int id = 0;
    QString curCode;
    // The display text "code - name" when read from the store; the plain name when seeding.
    QString curName;
    double last_excRate = velmora::NaN;
};

struct Language {
    bool loaded = false;
    int id = 0;
    QString code;
    QString name;
};

// One flattened row of trip lists, expense lists and report rows.
struct AllTripDetails {
    bool loaded = false;
    int id = 0;
    QString title;
    QString description;
    QString tripDate;
    QString homeCurrency;
    QString tripCurrency;
    int trip_id = 0;
    int expType_id = 0;
    QString paidCurrency;
    QString expDate;
    double amount = velmora::NaN;
    double exchangeRate = velmora::NaN;
    QString expDesc;
    QString expIcon;
    QString tripPhoto;
    double homeAmount = velmora::NaN;
    QString width;
    // The expense carries a receipt photo.
    bool hasReceipt = false;
};
