#pragma once

#include "model/BankChargeStore.h"

#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// "What the bank charged" on the expense form: the home amount the card was actually charged,
// from which the expense's rate is worked out, and how far that lies from the reference rate of
// the expense's day ("bank charged 2.4 % over the reference rate"). Offered only where the
// expense is converted into another currency; left unticked, the expense is saved as before.
class BankCharge : public QWidget {
    Q_OBJECT
public:
    explicit BankCharge(QWidget *parent = nullptr);

    // The expense as the form shows it; the field is offered where paid and home differ.
    void setExpense(double amount, const QString &paidCurrency, const QString &homeCurrency);
    // The day's reference rate, from the conversion service or remembered; not-a-number for none.
    void setReferenceRate(double rate);
    // A stored charge, ticked and filled; none: unticked and empty.
    void showStored(const std::optional<BankChargeStore::Charge> &charge);
    void clear();

    // The charge as typed; none while unticked or without a readable amount.
    std::optional<BankChargeStore::Charge> charge() const;
    // Ticked, with something typed that reads as no amount: refused at Save, as the amount is.
    bool hasUnreadableCharge() const;
    // The rate the charge gives the expense; not-a-number without one.
    double chargedRate() const;

    QCheckBox *chkBankCharged;
    QLineEdit *txtBankCharged;
    QLabel *lblBankCharge;

signals:
    void changed();

private:
    void showDifference();

    double m_amount = 0;
    QString m_homeCurrency;
    double m_reference = 0;
};
