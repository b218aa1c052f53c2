#pragma once

#include "model/Records.h"
#include "views/utilities/UtilitiesPanel.h"

#include <QList>
#include <QString>

class FormService;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Converts an amount between two currencies through the conversion web service; stores nothing.
class CurrencyConverter : public UtilitiesPanel {
    Q_OBJECT
public:
    // ddCurrencies: the screen's currency list, which it loads at creation.
    CurrencyConverter(TabView *outerDocument, const QList<Currency> &ddCurrencies);

    // Captions of btnFromCurr and btnToCurr: a currency's "code - name", or "Choose".
    QString fromCurr;
    QString toCurr;
    FormService *currsrv;

    void convert();
    // Applies the service's answer to what the panel shows now.
    void currsrv_result(const QString &text);

private:
    void currsrv_fault();
    void showCurrencySelector(const QString &listType);
    void setFromCurr(const QString &curName);
    void setToCurr(const QString &curName);
    void swapCurrencies();
    // The amount as the two result lines show it.
    static QString dispAmount(const QString &typed);

    const QList<Currency> &m_ddCurrencies;
    QLabel *m_lblFromCurr;
    QPushButton *m_btnFromCurr;
    QToolButton *m_btnSwap;
    QLabel *m_lblToCurr;
    QPushButton *m_btnToCurr;
    QLabel *m_lblAmount;
    QLineEdit *m_txtAmount;
    QPushButton *m_btnConvert;
    QLabel *m_lblConv;
    QLabel *m_lblConvAmt;
};
