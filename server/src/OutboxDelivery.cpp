/*
 * Saves a message under a temporary name and renames it to .eml once it is written, so whatever
 * collects *.eml files never meets half a message; the sender is not used, and the message is
 * stored as given.
 */
#include "OutboxDelivery.h"
#include "ServiceClock.h"

#include "DurableFile.h"
#include "Log.h"
#include "MimeMessage.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {
// UTC time first, so names sort by age to the second, then 12 random digits to keep messages of
// the same second apart.
std::string fileStem()
{
    const std::time_t now = ServiceClock::seconds();
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text) + '-' + randomHex(6);
}
} // namespace

Reply OutboxDelivery::deliver(const std::string &, const std::string &recipient, const std::string &message)
{
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::string stem = m_folder + '/' + fileStem();
    const std::string partial = stem + ".part";
    // The steps run in order and stop at the first failure.
    if (error || !DurableFile::create(partial, message, 0600) || ::rename(partial.c_str(), (stem + ".eml").c_str()) != 0) {
        Log::warning("outbox: cannot write into " + m_folder + ": " + std::strerror(errno));
        ::unlink(partial.c_str());
        return Reply::error(500, "The report could not be saved for sending");
    }
    return Reply::ok("Report for " + recipient + " saved in the outbox");
}
