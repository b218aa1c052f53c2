#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A minimal SMTP server on a free loopback port that keeps what it is given, enough for
// libcurl to deliver to it. It offers no STARTTLS.
class SmtpSink {
public:
    struct Mail {
        std::string sender;
        std::vector<std::string> recipients;
        std::string data; // the message as sent, dot-stuffing undone
    };

    // With acceptRecipients false every RCPT is refused, like a relay that will not deliver.
    explicit SmtpSink(bool acceptRecipients = true);
    ~SmtpSink();

    std::string url() const;
    std::vector<Mail> mails() const;

private:
    void serve();
    void converse(int client);

    bool m_acceptRecipients;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Mail> m_mails;
};
