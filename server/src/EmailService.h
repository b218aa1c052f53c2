#pragma once

#include "FormParams.h"
#include "ServiceClock.h"
#include "MailDelivery.h"
#include "Reply.h"

#include <ctime>
#include <functional>

// The report e-mail endpoint: checks the request (one valid recipient, no line breaks in a
// header value, sizes), turns the app's report body into a readable e-mail and delivers it.
class EmailService {
public:
    using Clock = std::function<std::time_t()>;

    explicit EmailService(MailDelivery &delivery, Clock clock = [] { return ServiceClock::seconds(); })
        : m_delivery(delivery), m_clock(std::move(clock)) {}

    Reply send(const FormParams &params);

private:
    MailDelivery &m_delivery;
    Clock m_clock;
};
