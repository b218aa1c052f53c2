#pragma once

#include "MailDelivery.h"
#include "ServerConfig.h"

// Hands each message to the configured SMTP relay through libcurl: STARTTLS whenever the
// relay offers it, required when so configured or when a password would otherwise travel in
// clear; smtps:// URLs use TLS from the start.
class SmtpDelivery : public MailDelivery {
public:
    explicit SmtpDelivery(const ServerConfig &config);

    Reply deliver(const std::string &sender, const std::string &recipient, const std::string &message) override;
    std::string name() const override { return "smtp"; }

private:
    std::string m_url;
    bool m_tlsRequired;
    std::string m_envelopeSender;
    std::string m_user;
    std::string m_password;
};
