#pragma once

// Plain records exchanged between the screens and VelmoraDAO, one per table plus the
// flattened AllTripDetails row. A null QString is an absent text, distinct from "".

#include <QList>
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
    // Day of the rate (YYYY-MM-DD); empty when unknown or not converted.
    QString rateDate;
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
    // The stored rate of an expense row at full precision (exchangeRate is rounded to 4
    // decimals as the reports write it); not-a-number for other rows.
    double exactRate = velmora::NaN;
    // Day of the rate (YYYY-MM-DD) of an expense row; empty when unknown.
    QString rateDate;
    // How many expenses of the row have no rate yet: their home amount counts nowhere.
    int notConverted = 0;
};

// The rate remembered for converting paidCurrency into homeCurrency, and its day.
struct CurrencyPairRate {
    bool loaded = false;
    QString paidCurrency;
    QString homeCurrency;
    double rate = velmora::NaN;
    QString rateDate;
};

// Money spent in one currency, in hundredths so sums are exact.
struct CurrencyTotal {
    QString currency;
    qint64 cents = 0;
    int count = 0;
};

// What the converted expenses of one type came to in one home currency, in hundredths.
struct TypeSpending {
    QString currency;
    int typeId = 0;
    QString expDesc;
    qint64 cents = 0;
    QString expIcon;
};

// A sum of money in one currency.
struct CurrencyAmount {
    QString currency;
    double amount = 0;
};

// Totals of a set of expenses that never add unlike money: what they came to at home, per
// home currency, over the converted ones; what was paid, per paid currency, over all; and
// how many are not converted yet. Each list is ordered by currency code.
struct MoneyTotals {
    QList<CurrencyAmount> home;
    QList<CurrencyAmount> paid;
    int notConverted = 0;

    bool isEmpty() const { return home.isEmpty() && paid.isEmpty() && notConverted == 0; }
};
