#pragma once

#include "model/BankChargeStore.h"
#include "model/Records.h"
#include "platform/FormService.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include <optional>

class CalculatorOverlay;
class ConversionRequest;
class PendingConversions;
class TabView;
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
// is fixed). It runs its own selectors and date picker, converts the amount into the trip's
// home currency (ConversionRequest) and shows the rate used, and reads and saves the expense
// with its receipt and split. Expenses saved without a rate are converted in the background
// beside it (PendingConversions).
class ExpenseForm : public QWidget {
    Q_OBJECT
public:
    static inline const QString QUICK_ADD = QStringLiteral("1");
    static inline const QString PER_TRIP = QStringLiteral("0");

    // The screen's lists the selectors offer and the paid currency is preset from: its trips
    // as last read, its currencies and its expense types.
    struct Lists {
        const QList<AllTripDetails> *trips;
        const QList<Currency> *currencies;
        const QList<ExpenseType> *types;
    };
    ExpenseForm(TabView *screen, const Lists &lists, QWidget *parent = nullptr);

    // Asks the conversion service for the amount in the trip's home currency.
    void convert();
    // Saves the expense the form shows (the message pop-up says what is missing) and empties
    // the form; expenseSaved follows.
    void save();
    // Shows the stored expense, its receipt and its split; nothing is converted.
    void edit(int id);
    // A new expense for the trip: empty form, trip fixed (per-trip mode) or none (quick add).
    void startNew(std::optional<int> tripId);
    // A new expense starts today, in its trip's foreign currency.
    void presetNew();
    // The calculator over the amount; its display, once chosen, is the amount, converted.
    void showCalculator();
    // The unconverted expenses of a trip (none: of every trip) are asked for again.
    void convertPending(std::optional<int> tripId);
    // The conversion service's answer to the form's request.
    void answerConversion(const FormService::Answer &answer);
    ConversionRequest *conversion() const { return m_conversion; }
    PendingConversions *pending() const { return m_pending; }
    // The expense being edited (edtTripExpID shows its id); none for a new one.
    std::optional<int> expenseId() const { return m_expenseId; }
    // The trip the expense goes to (lblTripID shows its id): in quick-add mode only once picked.
    std::optional<int> tripId() const;

    // Where the date picker opens: the date last picked.
    QDateTime pickedDate;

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

    // The values chosen in the selectors, which the fields show.
    QString tripName;
    QString tripID;
    QString expenseType;
    QString expenseTypeID;
    QString paidCurrCode;
    QString paidCurrID;

signals:
    void expenseSaved(int tripId);
    void backAsked();

protected:
    // Leaving the amount field converts the amount.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The calculator belongs to the form; it must not float over the other panels.
    void hideEvent(QHideEvent *event) override;

private:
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

    void connectChoosers();
    void useCalculatorDisplay(const QString &displayText);
    void chooseTrip();
    void chooseDate();
    void presetPaidCurrency();
    // The form asks who paid and how it is shared once the trip has companions.
    void presetSplit(std::optional<int> tripId);
    // The split typed on the form; false (the message says why) when it does not add up.
    bool splitAddsUp(const Expense &expense);
    QWidget *buildFields();
    QWidget *buildAmountGroup();
    void setShownRate(double rate, const QString &rateDay, bool remembered);
    // The home amount, or the words saying there is none, which are no success to be shown in its colour.
    void setConvertedText(const QString &text, bool converted = true);
    void showRateDay();
    void showBankCharge();
    void showChargedAmount();

    TabView *m_screen;
    Lists m_lists;
    ConversionRequest *m_conversion;
    PendingConversions *m_pending;
    // Over the screen, which it floats on.
    CalculatorOverlay *grpCalculator;
    std::optional<int> m_expenseId;
    std::optional<int> m_tripId;
    // The expense type chosen (txtExpTypeID shows its id).
    std::optional<int> m_typeId;
    // The rate lblExcRate shows, at full precision; not-a-number while it shows none.
    double m_rate;
    QString m_rateDay;
    // The rate shown is one remembered for the pair, not one the service answered.
    bool m_rateRemembered = false;
};
