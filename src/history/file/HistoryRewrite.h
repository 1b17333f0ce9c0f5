#pragma once

#include "history/file/HistoryFile.h"
#include "platform/SaveTemporary.h"

#include <cstddef>
#include <filesystem>

namespace brusvel {

// Rewrites the history file under its bound when it has passed it, after an append of appended bytes, under the
// lock that the append holds (see AppendToHistory).
void KeepWithinBound(const std::filesystem::path& path, std::size_t appended, const THistoryLimits& limits,
    const TSaveDirectoryLock& lock);

} // namespace brusvel
