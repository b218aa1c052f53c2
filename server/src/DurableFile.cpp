/*
 * Writes a whole file and syncs it before reporting success, and swaps new content over an
 * existing path by renaming a synced sibling onto it.
 */
#include "DurableFile.h"

#include "MimeMessage.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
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
} // namespace

bool DurableFile::create(const std::string &path, const std::string &content, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno, and the caller is to see the error
    // of the first step that failed.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok)
        return true;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

bool DurableFile::replace(const std::string &path, const std::string &content, mode_t mode)
{
    // A sibling lies on the same file system as the target, which rename needs; the random suffix
    // keeps concurrent writers apart.
    const std::string partial = path + ".part-" + randomHex(6);
    if (!create(partial, content, mode))
        return false;
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        errno = error;
        return false;
    }
    return true;
}
