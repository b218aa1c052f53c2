/*
 * Turns the service's replies into one of three signals: converted, rememberedRateUsed or
 * notConverted. ask() notes the currencies, the amount and the request's number; answer() and
 * fault() go on only when both still match. A readable answer with a usable rate also stores it,
 * and useRememberedRate() reads it back when a later request fails.
 */
#include "views/expenses/ConversionRequest.h"

#include "platform/Settings.h"
#include "trips/RateDate.h"
#include "trips/TypedAmount.h"
#include "views/common/ExchangeText.h"
#include "views/common/TabView.h"

#include <cmath>

ConversionRequest::ConversionRequest(TabView *screen, Shown shown, QObject *parent)
    : QObject(parent)
    , m_screen(screen)
    , m_service(new FormService(Settings::conversionServiceUrl(), this))
    , m_shown(std::move(shown))
{
    connect(m_service, &FormService::answered, this,
            [this](const FormService::Answer &reply) { m_screen->guarded([&] { answer(reply); }); });
    connect(m_service, &FormService::failed, this, &ConversionRequest::fault);
}

void ConversionRequest::ask(const Asked &asked, const QString &day)
{
    FormService::Params params{{QStringLiteral("fr"), asked.paid},
                               {QStringLiteral("to"), asked.home},
                               {QStringLiteral("amt"), TypedAmount::plainText(asked.amount)}};
    if (!day.isEmpty())
        params.append({QStringLiteral("dt"), day});
    m_service->setEndpoint(Settings::conversionServiceUrl());
    m_asked = asked;
    // Until send() returns the new number, the previous request's no longer matches.
    m_request = 0;
    m_request = m_service->send(params);
}

bool ConversionRequest::formShowsAsked() const
{
    // If 100 was asked and the field now holds 120, the answer is dropped. An emptied amount is
    // NaN, which equals nothing, so it drops the answer too.
    return m_shown() == m_asked;
}

void ConversionRequest::answer(const FormService::Answer &answer)
{
    if (answer.request != m_request || !formShowsAsked())
        return;
    const std::optional<double> converted = ExchangeText::readAnswer(answer.text);
    if (!converted) {
        useRememberedRate();
        return;
    }
    const ExchangeText::Conversion conversion =
        ExchangeText::conversionOf(*converted, m_asked.amount, ExchangeText::readRate(answer.header("X-Rate")));
    const QString rateDay = RateDate::answeredDay(answer.header("X-Rate-Date"));
    // The signal goes out before the store is written and whatever the rate is: a NaN, infinite,
    // zero or negative one reaches the form but is not remembered.
    emit this->converted(conversion.converted, conversion.rate, rateDay);
    if (std::isfinite(conversion.rate) && conversion.rate > 0) {
        m_screen->dbsrv.updateCurrencyRate(m_asked.paid, conversion.rate);
        m_screen->dbsrv.updatePairRate({true, m_asked.paid, m_asked.home, conversion.rate, rateDay});
    }
}

void ConversionRequest::fault(quint64 request)
{
    if (request == m_request && formShowsAsked())
        m_screen->guarded([this] { useRememberedRate(); });
}

void ConversionRequest::useRememberedRate()
{
    // Only a rate of this pair: one remembered against another home currency is no rate here.
    const std::optional<CurrencyPairRate> rate = m_screen->dbsrv.getPairRate(m_asked.paid, m_asked.home);
    if (rate)
        emit rememberedRateUsed(*rate);
    else
        emit notConverted();
}
