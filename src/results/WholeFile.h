#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace brusvel {

// Which file a name stood for, so that a later step can tell whether it still does. A removed file's inode number
// is soon given to a new one, so its size and time of change count too.
struct TFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

    static TFileIdentity Of(const struct stat& status);
    bool operator==(const TFileIdentity&) const = default;
};

struct TWholeFile {
    std::string Bytes;
    TFileIdentity Identity;
    // The file holds more than the limit; Bytes is then empty.
    bool TooLarge = false;
};

// The whole contents of a regular file, at most limit bytes of them, or nothing when it cannot be opened (missing,
// not permitted) or is not a regular file (a directory, a FIFO, a device, also behind a symbolic link). Never
// waits for a writer. A read error after the file has been opened throws std::runtime_error with a message for
// the player.
std::optional<TWholeFile> ReadWholeFile(const std::filesystem::path& path, std::size_t limit);

// Replaces the file with bytes so that, whatever happens, either the old file or the complete new one is there:
// the bytes go to a temporary file in the same directory, reach the disk, and only then take the file's name.
// When keep names a file that path still stands for, that file is first moved to keepAs. The directory is created
// for the user alone when it is missing. A file of this user's that path names must be writable, as writing it in
// place would need. On failure nothing is left behind and std::runtime_error names the file in a message for the
// player. After a save, temporaries that earlier interrupted saves left beside the file are removed.
struct TKeepOldFile {
    TFileIdentity Identity;
    std::filesystem::path As;
};
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
                      const std::optional<TKeepOldFile>& keep = std::nullopt);

// The system call that writes the temporary file. Tests replace it to make a save fail halfway.
using TWriteCall = ssize_t (*)(int handle, const void* data, std::size_t size);
extern TWriteCall WholeFileWrite;

} // namespace brusvel
