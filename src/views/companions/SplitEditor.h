#pragma once

#include "model/CompanionStore.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Who paid an expense and how it is shared, on the expense form. It shows only once the trip
// has two or more members; with the traveller alone the form stays as it always was.
class SplitEditor : public QWidget {
    Q_OBJECT
public:
    explicit SplitEditor(QWidget *parent = nullptr);

    // The trip's members; a new expense is paid by the traveller and shared equally by all.
    void setMembers(const QList<CompanionStore::Member> &members);
    // Two or more members: the split is asked for and saved with the expense.
    bool inUse() const { return m_members.size() >= 2; }
    // A stored split, its exact amounts in the currency's units.
    void showSplit(const CompanionStore::Split &split, const QString &currency);
    // The amount the parts must add up to; what is left to assign shows as it is typed.
    void setAmount(double amount, const QString &currency);

    // Why the split cannot be saved for this amount ("2.50 EUR left to assign"); empty when
    // its parts add up.
    QString problem(double amount, const QString &currency) const;
    // The split as typed; only meaningful once problem() is empty.
    CompanionStore::Split split(const QString &currency) const;

    QComboBox *cmbPayer;
    QComboBox *cmbSplitMode;
    QLabel *lblSplitLeft;
    QList<QCheckBox *> chkSplit;
    QList<QLineEdit *> txtSplit;
    QList<QLabel *> lblSplit;

private:
    ExpenseSplit::Mode mode() const;
    void showMode();
    void showLeft();
    // The typed values in the mode's units; empty when one of them reads as no number.
    std::optional<QList<qint64>> values(const QString &currency, QString *unreadable = nullptr) const;
    QString valueText(ExpenseSplit::Mode mode, qint64 value, const QString &currency) const;

    QList<CompanionStore::Member> m_members;
    QVBoxLayout *m_rows;
    double m_amount = 0;
    QString m_currency;
};
