#pragma once

#include "platform/Descriptor.h"
#include "platform/Phrase.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace brusvel {

// The low-level append of a line to the history file, shared by the games and their names: each says its own
// failure, which never returns.
using TAppendFailed = void (*)(const std::filesystem::path& path, TPhrase reason);

// Throws the failure to add a game to the history file.
[[noreturn]] void AppendFailed(const std::filesystem::path& path, TPhrase reason);

// Opens the history to append to it, creating it, and fills status. Opening a FIFO or a device could wait or do
// something of its own, so only a regular file is opened at all, and the open file is checked again.
TDescriptor OpenToAppend(const std::filesystem::path& path, struct stat& status, TAppendFailed failed);

// Writes line at the end of the open file, flushed to the disk, and closes it; returns the bytes written.
std::size_t WriteAtEnd(const std::filesystem::path& path, TDescriptor& file, const struct stat& status,
    const std::string& line, TAppendFailed failed);

} // namespace brusvel
