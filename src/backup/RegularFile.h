#pragma once

#include <QString>

class QFile;

// Opens a file for reading only when it is a regular file (a symbolic link is followed first,
// then judged) no larger than a limit: a device, FIFO or socket is never opened in a way that
// blocks, and is refused.
namespace RegularFile {

enum class Outcome { Opened, Missing, NotAFile, TooLarge };

// Opens path into file (read-only) when it qualifies.
Outcome open(QFile &file, const QString &path, qint64 maxBytes);

} // namespace RegularFile
