#include "OutboxDelivery.h"

#include "Log.h"
#include "MimeMessage.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {
std::string fileStem()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text) + '-' + randomHex(6);
}

bool writeAll(int fd, const std::string &content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

bool writeFile(const std::string &path, const std::string &content)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
} // namespace

Reply OutboxDelivery::deliver(const std::string &, const std::string &recipient, const std::string &message)
{
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::string stem = m_folder + '/' + fileStem();
    const std::string partial = stem + ".part";
    if (error || !writeFile(partial, message) || ::rename(partial.c_str(), (stem + ".eml").c_str()) != 0) {
        Log::warning("outbox: cannot write into " + m_folder + ": " + std::strerror(errno));
        ::unlink(partial.c_str());
        return Reply::error(500, "The report could not be saved for sending");
    }
    return Reply::ok("Report for " + recipient + " saved in the outbox");
}
