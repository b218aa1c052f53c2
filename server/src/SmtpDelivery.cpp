/*
 * Sends one finished mail message per call to an SMTP relay, with a new libcurl handle each time.
 * The constructor copies its settings from the configuration and prepares libcurl; deliver sets
 * the options, and curl_easy_perform then pulls the message through readUpload. The outcome comes
 * back as a Reply, while the details of a failed transfer go to the log.
 */
#include "SmtpDelivery.h"

#include "Log.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace {
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 60;

struct Upload {
    const std::string &data;
    std::size_t sent = 0;
};

// With 100000 bytes to send and room for 65536, the first call copies 65536, the second 34464 and
// a third returns 0, which libcurl takes as the end of the data.
std::size_t readUpload(char *buffer, std::size_t size, std::size_t count, void *userData)
{
    auto *upload = static_cast<Upload *>(userData);
    const std::size_t n = std::min(size * count, upload->data.size() - upload->sent);
    std::memcpy(buffer, upload->data.data() + upload->sent, n);
    upload->sent += n;
    return n;
}
} // namespace

SmtpDelivery::SmtpDelivery(const ServerConfig &config)
    : m_url(config.smtpUrl), m_tlsRequired(config.smtpTlsRequired || !config.smtpPassword.empty()),
      m_envelopeSender(config.smtpFrom), m_user(config.smtpUser), m_password(config.smtpPassword)
{
    // The global set-up is per process, so further instances must not repeat it.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Reply SmtpDelivery::deliver(const std::string &sender, const std::string &recipient, const std::string &message)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::string from = '<' + (m_envelopeSender.empty() ? sender : m_envelopeSender) + '>';
    // libcurl keeps only a pointer to this list, so it must live until the transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, ('<' + recipient + '>').c_str()), &curl_slist_free_all);
    if (!curl || !recipients)
        return Reply::error(500, "The report could not be sent");
    Upload upload{message};
    char error[CURL_ERROR_SIZE] = {};
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // ALL fails the transfer when TLS cannot be had; TRY goes on without it.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(m_tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    if (!m_user.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, m_user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, m_password.c_str());
    }
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        // The buffer starts zeroed, so an empty first byte means libcurl left no specific text.
        Log::warning(std::string("smtp: relay refused or unreachable: ") + (error[0] ? error : curl_easy_strerror(result)));
        return Reply::error(502, "The report could not be sent: the mail relay did not take it");
    }
    return Reply::ok("Report sent to " + recipient);
}
