#pragma once

#include "Reply.h"

#include <string>

// Where a composed e-mail goes: an SMTP relay or the outbox folder.
class MailDelivery {
public:
    virtual ~MailDelivery() = default;
    // Delivers the RFC 5322 message to the one recipient; the reply is what the traveller reads.
    virtual Reply deliver(const std::string &sender, const std::string &recipient, const std::string &message) = 0;
    // "outbox" or "smtp", for the log.
    virtual std::string name() const = 0;
};
