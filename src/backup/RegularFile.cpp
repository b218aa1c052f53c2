#include "backup/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

Outcome open(QFile &file, const QString &path, qint64 maxBytes)
{
    // Non-blocking, so opening a FIFO with no writer returns at once; the type is then read
    // from what was opened, not from the name, which could change in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Outcome::Missing;
    struct stat status {};
    Outcome outcome = Outcome::Opened;
    if (::fstat(fd, &status) != 0)
        outcome = Outcome::Missing;
    else if (!S_ISREG(status.st_mode))
        outcome = Outcome::NotAFile;
    else if (status.st_size > maxBytes)
        outcome = Outcome::TooLarge;
    if (outcome != Outcome::Opened || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return outcome == Outcome::Opened ? Outcome::Missing : outcome;
    }
    return Outcome::Opened;
}

} // namespace RegularFile
