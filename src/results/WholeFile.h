#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace brusvel {

// The whole contents of a file, or nothing when it cannot be opened (missing, not permitted, a directory). A read
// error after the file has been opened throws std::runtime_error with a message for the player.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with bytes so that, whatever happens, either the old file or the complete new one is there: the
// bytes go to a temporary file in the same directory, reach the disk, and only then take the file's name. On failure
// the temporary file is removed and std::runtime_error names the file in a message for the player.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The system call that writes the temporary file. Tests replace it to make a save fail halfway.
using TWriteCall = ssize_t (*)(int handle, const void* data, std::size_t size);
extern TWriteCall WholeFileWrite;

} // namespace brusvel
