#pragma once

#include "MailDelivery.h"

// Writes each message as one .eml file into a folder, for a machine without a mail relay.
// Files appear complete or not at all, readable by their owner only.
class OutboxDelivery : public MailDelivery {
public:
    explicit OutboxDelivery(std::string folder) : m_folder(std::move(folder)) {}

    Reply deliver(const std::string &sender, const std::string &recipient, const std::string &message) override;
    std::string name() const override { return "outbox"; }

private:
    std::string m_folder;
};
