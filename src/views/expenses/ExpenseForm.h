#pragma once

#include "model/BankChargeStore.h"
#include "model/Records.h"

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class BankCharge;
class ReceiptField;
class SplitEditor;
class DateField;
class TapField;

// The expense form, in quick-add mode (the trip is picked here) or per-trip mode (the trip
// is fixed). It shows the amount converted into the trip's home currency and the rate used,
// and holds what was chosen in the dialogs; the Expenses screen runs the dialogs, the
// conversion and the store.
class ExpenseForm : public QWidget {
    Q_OBJECT
public:
    static inline const QString QUICK_ADD = QStringLiteral("1");
    static inline const QString PER_TRIP = QStringLiteral("0");

    explicit ExpenseForm(QWidget *parent = nullptr);

    // Empties the fields, the chosen values and the rate with its note; the mode stays.
    void clear();
    bool isQuickAdd() const;
    void setMode(const QString &mode);
    // The trip field is shown in quick-add mode only; hidden it takes no room.
    void setTripFieldVisible(bool visible);

    // Values chosen in the selectors: the text shown and the id.
    void setTrip(const QString &title, const QString &id);
    void setExpenseType(const QString &description, const QString &id);
    void setPaidCurrency(const QString &currencyText, const QString &id);
    void setDateText(const QString &text);

    // The trip id the expense is saved under: in quick-add mode only once a trip is picked.
    QString tripIdText() const;
    // A trip, a type, a currency paid and an amount that reads as a number are required.
    bool isComplete() const;
    // The amount typed, read as people write amounts; not-a-number without one.
    double amount() const;
    // Something is typed that reads as no amount.
    bool hasUnreadableAmount() const;
    // The amount field shows the amount as understood, in the locale's form.
    void showAmountAsRead();
    QString paidCurrencyCode() const;
    // The home currency the conversion is made into; empty before one was asked for.
    QString homeCurrencyCode() const;
    // The expense's date as the service is asked for it (YYYY-MM-DD); empty without one.
    QString requestDay() const;

    void setHomeCurrency(const QString &code);
    // The service's converted amount, the rate worked out from it and the rate's day.
    void showConversion(double convertedAmount, double rate, const QString &rateDay);
    // The rate remembered for the pair, marked with "*" and explained by the note;
    // amount × rate is the converted amount.
    void showRememberedRate(const CurrencyPairRate &rate);
    // No rate is known: the expense will be saved not converted, and the note says so.
    void showNotConverted();
    // A stored expense, as it was saved.
    void showStored(const Expense &expense, const QString &expenseTypeText, const QString &currencyText);

    // What the bank charged for the stored expense, compared with the day's rate it was saved with.
    void showStoredCharge(const std::optional<BankChargeStore::Charge> &charge);

    // The expense as the form shows it, with the rate at full precision.
    Expense record() const;

    QLabel *lblQuickAdd;
    QLabel *lblTrip;
    TapField *txtTrip;
    QLabel *lblTripID;
    TapField *txtExpType;
    QLineEdit *txtExpTypeID;
    TapField *txtPaidCurr;
    QLineEdit *txtPaidCurrID;
    DateField *txtExpDate;
    QToolButton *imgExpDateCal;
    QWidget *grpAmount;
    QLineEdit *txtAmount;
    QToolButton *btnCalculator;
    QLabel *lblBaseCurr;
    QLabel *lblConvAmt;
    QLabel *lblExcRate;
    QLabel *lblRateDate;
    QLabel *lblInfo;
    QPlainTextEdit *txtExpDesc;
    ReceiptField *receipt;
    // Who paid and how it is shared; shown only for a trip with companions.
    SplitEditor *split;
    // What the bank charged at home, which gives the expense its rate; offered for converted expenses.
    BankCharge *bankCharge;
    QLineEdit *edtTripExpID;
    QPushButton *btnBack1;
    QPushButton *btnSave1;

    QString tripName;
    QString tripID;
    QString expenseType;
    QString expenseTypeID;
    QString paidCurrCode;
    QString paidCurrID;

private:
    QWidget *buildFields();
    QWidget *buildAmountGroup();
    void setShownRate(double rate, const QString &rateDay, bool remembered);
    // The home amount, or the words saying there is none, which are no success to be shown in its colour.
    void setConvertedText(const QString &text, bool converted = true);
    void showRateDay();
    void showBankCharge();
    void showChargedAmount();

    // The rate lblExcRate shows, at full precision; not-a-number while it shows none.
    double m_rate;
    QString m_rateDay;
    // The rate shown is one remembered for the pair, not one the service answered.
    bool m_rateRemembered = false;
};
