#pragma once

#include "model/Records.h"
#include "platform/FormService.h"

#include <QObject>
#include <QString>

#include <functional>

class TabView;

// The expense form's conversion into the trip's home currency: the service's client, what the
// newest request asked about, and the remembered rate of the pair when the service cannot be
// asked. An answer counts only while the form still shows what its request asked about, and
// only the newest request's: an older answer arriving late is dropped.
class ConversionRequest : public QObject {
    Q_OBJECT
public:
    // What a request asks about; the form shows one of these at any moment.
    struct Asked {
        QString paid;
        QString home;
        double amount = 0;
        bool operator==(const Asked &) const = default;
    };
    using Shown = std::function<Asked()>;

    // The screen's store remembers the rates; a store error shows on the screen.
    ConversionRequest(TabView *screen, Shown shown, QObject *parent);

    FormService *service() const { return m_service; }
    // Asks for `asked`, at the rate of `day` (YYYY-MM-DD) when there is one.
    void ask(const Asked &asked, const QString &day);
    // The service's answer to a request; a number it cannot read falls back to the remembered rate.
    void answer(const FormService::Answer &answer);

signals:
    void converted(double amount, double rate, const QString &rateDay);
    void rememberedRateUsed(const CurrencyPairRate &rate);
    void notConverted();

private:
    bool formShowsAsked() const;
    void fault(quint64 request);
    void useRememberedRate();

    TabView *m_screen;
    FormService *m_service;
    Shown m_shown;
    Asked m_asked;
    quint64 m_request = 0;
};
