#pragma once

#include <string>
#include <sys/types.h>

// Files written so that a crash or a full disk never leaves a half-written one in place.
namespace DurableFile {
// Creates the file (never over an existing one) with the content, on disk before it returns;
// false, with errno set, when any step fails.
bool create(const std::string &path, const std::string &content, mode_t mode);
// Writes the content beside the file and renames it over it, so readers see the old file or
// the new one, never a part; false, with errno set and nothing left behind, when that fails.
bool replace(const std::string &path, const std::string &content, mode_t mode);
} // namespace DurableFile
