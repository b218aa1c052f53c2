#pragma once

#include "model/Records.h"
#include "model/TripBudget.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class DateField;
class TapField;

// The trip form: title, description, date, home and foreign currency and a photo. It holds
// what was chosen in the dialogs; the Expenses screen opens those dialogs and stores the trip.
class TripForm : public QWidget {
    Q_OBJECT
public:
    explicit TripForm(QWidget *parent = nullptr);

    // Empties every field and the chosen currencies.
    void clear();
    // Fills the form with a stored trip; the currency fields take the given texts.
    void fill(const Trips &trip, const QString &homeCurrencyText, const QString &tripCurrencyText);
    // A title, a home currency and a foreign currency are required.
    bool isComplete() const;
    // The trip as the form shows it; the currencies by their codes.
    Trips record() const;
    // The end date and budget as the form shows them.
    TripBudget budget() const;
    void fillBudget(const TripBudget &budget);
    // Why the end date or budget cannot be stored; empty when they can.
    QString budgetProblem() const;

    void setDateText(const QString &text);
    // The currency chosen in a selector: its "code - name" text and its id.
    void setHomeCurrency(const QString &label, const QString &id);
    void setTripCurrency(const QString &label, const QString &id);
    // The photo's stored path ("file:///..."); the preview follows.
    void setPhoto(const QString &path);

    QLineEdit *edtTripID;
    QLineEdit *txtTitle;
    QPlainTextEdit *txtDesc;
    DateField *txtTripDate;
    QToolButton *imgTripDateCal;
    DateField *txtTripEndDate;
    QToolButton *imgTripEndDateCal;
    QLineEdit *txtBudget;
    QRadioButton *rdoBudgetTotal;
    QRadioButton *rdoBudgetPerDay;
    // The home currency's code beside the budget, which is counted in it.
    QLabel *lblBudgetCurrency;
    TapField *txtHomeCurr;
    TapField *txtTripCurr;
    QPushButton *btnSelectPhoto;
    QLabel *addTripPhoto;
    QLabel *lblTripPhotoPath;
    QPushButton *btnBack;
    QPushButton *btnSave;

    QString currCode;
    QString currID;
    QString tripCurrCode;
    QString tripCurrID;

private:
    QWidget *buildFields();
    QWidget *buildBudgetRow(QWidget *parent);
    double budgetAmount() const;
    void showBudgetCurrency();
};
