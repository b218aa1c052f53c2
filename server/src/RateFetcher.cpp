/*
 * Downloads the rates files and puts each in place only after checking it. A worker thread started
 * by start() calls fetchAll, which takes each download through get, refusal and the file
 * replacement, then has RateFiles read the new file. Transfers share one curl multi handle, which
 * one thread at a time may use, so fetchAll must not be called while the worker runs. m_stopping
 * ends both the wait between rounds and a transfer under way, and is never cleared again.
 */
#include "RateFetcher.h"

#include "DurableFile.h"
#include "Log.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {
// The bank publishes about 30 currencies; fewer means a broken or foreign file.
constexpr std::size_t kMinCurrencies = 20;
// As much as the rates folder reads of these files: the 90-day one is under 100 KB.
constexpr std::size_t kMaxDownload = 4 * 1024 * 1024;
constexpr long kConnectTimeoutSeconds = 10;
constexpr int kPollMs = 1000;

struct Body {
    std::string data;
    bool tooLarge = false;
};

std::size_t collect(char *data, std::size_t size, std::size_t count, void *userData)
{
    auto *body = static_cast<Body *>(userData);
    // Checked before appending, so the buffer never passes the limit. Returning less than was
    // offered makes curl abort the transfer, and the flag lets get() name the real cause.
    if (body->data.size() + size * count > kMaxDownload) {
        body->tooLarge = true;
        return 0;
    }
    body->data.append(data, size * count);
    return size * count;
}

// A mirror's address may carry a login; the log shows the address without it.
std::string shownAddress(const std::string &url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t hostEnd = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    // Searching backwards from the first "/" after the host keeps an "@" in the path from being
    // taken for the end of a login.
    const std::size_t login = url.rfind('@', hostEnd);
    if (scheme == std::string::npos || login == std::string::npos || login < scheme)
        return url;
    return url.substr(0, scheme + 3) + url.substr(login + 1);
}
} // namespace

RateFetcher::RateFetcher(RateFiles &rates, const ServerConfig &config)
    : m_rates(rates),
      m_downloads{{config.dailyRatesUrl, RateFiles::ecbFileName}, {config.historyRatesUrl, RateFiles::historyFileName}},
      m_every(config.fetchEveryMinutes), m_timeoutSeconds(config.fetchTimeoutSeconds)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

RateFetcher::~RateFetcher()
{
    // The worker must be joined before the multi handle it uses is freed.
    stop();
    curl_multi_cleanup(static_cast<CURLM *>(m_multi));
    curl_global_cleanup();
}

void RateFetcher::start()
{
    const auto minutes = m_every.count();
    // 360 minutes are logged as "6 hours", 90 as "90 minutes".
    Log::info("rates: fetching the bank's files now and every "
              + (minutes % 60 == 0 ? std::to_string(minutes / 60) + " hours" : std::to_string(minutes) + " minutes"));
    // Call this only while no worker is running: assigning over a joinable thread ends the
    // program.
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        do {
            // The lock is let go during the fetch so that stop() can set its flag without waiting
            // for the downloads.
            lock.unlock();
            fetchAll();
            lock.lock();
        } while (!m_wake.wait_for(lock, m_every, [this] { return m_stopping.load(); }));
    });
}

void RateFetcher::stop()
{
    {
        // Setting the flag under the mutex keeps it from falling between the worker's check and
        // its sleep, where the notification would be lost for a whole interval.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Ends a curl_multi_poll at once instead of after up to a second.
    curl_multi_wakeup(static_cast<CURLM *>(m_multi));
    if (m_thread.joinable())
        m_thread.join();
}

bool RateFetcher::fetchAll()
{
    bool all = true;
    // fetch stands first in the expression, so a failed file does not keep the next one from being
    // tried.
    for (const Download &download : m_downloads)
        all = fetch(download) && all;
    return all;
}

bool RateFetcher::fetch(const Download &download)
{
    std::string error;
    auto content = get(download.url, error);
    if (content) {
        if (auto refused = refusal(download.fileName, *content))
            error = *refused;
        else if (!DurableFile::replace(m_rates.pathOf(download.fileName), *content, 0644))
            error = std::string("cannot write it into the rates folder: ") + std::strerror(errno);
        else
            error.clear();
    }
    const std::string what = "rates: fetching " + download.fileName + " from " + shownAddress(download.url);
    if (!content || !error.empty()) {
        Log::warning(what + " failed: " + error + "; keeping the previous figures");
        return false;
    }
    Log::info(what + ": taken");
    // Reads the new file now rather than at the next request, unless another thread is already
    // checking the files.
    m_rates.current();
    return true;
}

std::optional<std::string> RateFetcher::get(const std::string &url, std::string &error)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        error = "cannot set up a transfer";
        return std::nullopt;
    }
    Body body;
    char curlError[CURL_ERROR_SIZE] = {};
    CURL *handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so an answer cannot point the transfer at a
    // local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // The connection gets 10 seconds or the whole allowance if that is shorter: 30 gives 10, 5
    // gives 5.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, std::min(kConnectTimeoutSeconds, m_timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, m_timeoutSeconds);
    // Keeps curl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "velmora-services");

    auto *multi = static_cast<CURLM *>(m_multi);
    curl_multi_add_handle(multi, handle);
    int running = 1;
    while (running && !m_stopping && curl_multi_perform(multi, &running) == CURLM_OK) {
        if (running)
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Stands for a transfer that never reported its end; starting from CURLE_OK would pass a loop
    // left early off as a success.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (const CURLMsg *message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            result = message->data.result;
    }
    // The handle has to leave the multi handle before easy frees it on return.
    curl_multi_remove_handle(multi, handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // The order matters: stopping and an oversized file also leave a curl error behind, but a less
    // telling one.
    if (m_stopping)
        error = "the server is stopping";
    else if (body.tooLarge)
        error = "the file is larger than any rates file";
    else if (result != CURLE_OK)
        error = curlError[0] ? curlError : curl_easy_strerror(result);
    else if (status != 200)
        error = "the server answered HTTP " + std::to_string(status);
    else
        return std::move(body.data);
    return std::nullopt;
}

std::optional<std::string> RateFetcher::refusal(const std::string &fileName, const std::string &content)
{
    std::string error;
    const auto table = parseEcbRates(content, error);
    if (!table)
        return error;
    const std::string &day = table->newestDate();
    if (table->currenciesOn(day) < kMinCurrencies)
        return "only " + std::to_string(table->currenciesOn(day)) + " currencies on " + day;
    const std::string held = m_rates.newestDateOf(fileName);
    // A held day later than tomorrow is no real day: it never keeps a real one out.
    if (day < held && !isAfterTomorrow(held))
        return "its day " + day + " is older than the " + held + " held";
    return std::nullopt;
}
