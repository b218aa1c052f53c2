#pragma once

#include "model/Records.h"
#include "platform/FormService.h"
#include "views/utilities/UtilitiesPanel.h"

#include <QList>
#include <QString>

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
    // Applies the answer to the newest request, while the panel still shows the currencies
    // and amount it asked about; any other answer is dropped.
    void currsrv_result(const FormService::Answer &answer);

private:
    void currsrv_fault(quint64 request);
    bool showsAsked(quint64 request) const;
    void showCurrencySelector(const QString &listType);
    void setFromCurr(const QString &curName);
    void setToCurr(const QString &curName);
    void swapCurrencies();
    void clearResult();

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
    QLabel *m_lblConvRateDate;

    // What the newest request asked about.
    struct Asked {
        quint64 request = 0;
        QString from;
        QString to;
        double amount = 0;
    };
    Asked m_asked;
};
