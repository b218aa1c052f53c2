#pragma once

#include <QString>

// The "file:///" form pictures are stored in: "file:///" followed by the native path as it is.
namespace StoredPath {

// The stored text for a local file.
QString fromLocalFile(const QString &nativePath);
// The local file a "file:" text names; empty for any other text (resources, nothing).
QString localFile(const QString &storedPath);

} // namespace StoredPath
