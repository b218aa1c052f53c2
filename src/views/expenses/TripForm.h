#pragma once

#include "model/Records.h"
#include "model/TripBudget.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class DateField;
class TabView;
class TapField;

// The trip form: title, description, date, home and foreign currency, end date, budget and a
// photo. It runs its own pickers and selectors and reads and stores the trip with its budget.
class TripForm : public QWidget {
    Q_OBJECT
public:
    // currencies: the screen's currency list, which the currency selectors offer.
    TripForm(TabView *screen, const QList<Currency> &currencies, QWidget *parent = nullptr);

    // Stores the trip the form shows (the message pop-up says what is missing) and empties
    // the form; tripSaved follows.
    void save();
    // Shows the stored trip and its budget; false when there is no such trip.
    bool edit(int id);
    // The trip being edited (edtTripID shows its id); none for a new trip.
    std::optional<int> tripId() const { return m_tripId; }
    // Where the trip's date picker opens: the date last picked.
    QDateTime pickedDate;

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

    QString currCode;
    QString currID;
    QString tripCurrCode;
    QString tripCurrID;

signals:
    void tripSaved();
    void backAsked();

private:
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

    void connectChoosers();
    void chooseCurrency(const QString &listType, const QString &title);
    // The end date may not come before the trip's date; a refused pick keeps the field as it was.
    void chooseEndDate();
    void choosePhoto();
    QWidget *buildFields();
    QWidget *buildBudgetRow(QWidget *parent);
    double budgetAmount() const;
    void showBudgetCurrency();

    TabView *m_screen;
    const QList<Currency> &m_currencies;
    std::optional<int> m_tripId;
};
