#pragma once

#include "platform/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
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

enum class TFileState {
    Present,
    Missing,
    // A directory, a FIFO, a socket or a device, also behind a symbolic link.
    NotRegular,
    // It is there but could not be opened: not permitted, or the system is out of something.
    Unreadable,
    // More than the limit.
    TooLarge,
};

struct TWholeFile {
    TFileState State = TFileState::Missing;
    // The whole contents, when Present.
    std::string Bytes;
    // Which file it was, when it is a regular file (Present, TooLarge, and Unreadable when it could be told).
    std::optional<TFileIdentity> Identity;
    // The system's error number, when Unreadable.
    int Error = 0;
};

// A file that could not be read or replaced: which one, and why in the player's words. The caller, who knows what
// the file holds, words the sentence the player reads.
class EFileAccessError : public std::runtime_error {
public:
    EFileAccessError(std::filesystem::path path, TPhrase reason);

    std::filesystem::path Path;
    TPhrase Reason;
};

// Reads a regular file whole, at most limit bytes of it. Never waits for a writer (a FIFO). A read error after
// the file has been opened throws EFileAccessError.
TWholeFile ReadWholeFile(const std::filesystem::path& path, std::size_t limit);

// Creates a missing folder and its missing parents for the user alone, as the desktop's conventions ask for the
// player's data folder. Returns 0 or the error number.
int CreatePrivateDirectories(const std::filesystem::path& directory);

// Puts the names that the folder holds on the disk: a file made, moved or removed keeps or loses its name across a
// power cut only once this is done. Some file systems refuse to sync a folder; their names are as safe as they can
// be then, so nothing is reported. It can wait for the disk.
void SyncDirectory(const std::filesystem::path& directory);

// Whether the name still stands for the open file: a file locked after its opening may have been removed, or
// replaced under its name, by a program that held the lock meanwhile.
bool StillNamed(int handle, const std::filesystem::path& path);

class TSaveDirectoryLock;

// Moves aside the file that a save replaces, before the new one takes its name: the one file that Identity names,
// if the name still stands for it, or, without an Identity, whatever regular file the name stands for.
struct TKeepOldFile {
    std::optional<TFileIdentity> Identity;
    std::filesystem::path As;
};

// What the game adds to a file's name to keep a file it found damaged beside the new one, rather than losing it.
inline constexpr const char* DamagedFileSuffix = ".bad";

// Replaces the file with bytes so that, whatever happens, either the old file or the complete new one is there:
// the bytes go to a temporary file in the same directory, reach the disk, and only then take the file's name.
// The file that keep names is first moved to keep->As; returns whether it was. The directory is created for the
// user alone when it is missing. A file of this user's that path names must be writable, as writing it in place
// would need, and anything but a regular file is left alone. On failure nothing is left behind and
// EFileAccessError names the file. A save also removes the temporaries that interrupted saves left. The save
// takes the folder's lock itself, or runs under heldLock, the lock of the folder that the caller took (or tried to
// take) already.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
    const std::optional<TKeepOldFile>& keep = std::nullopt, const TSaveDirectoryLock* heldLock = nullptr);

// Writes all of bytes through WholeFileWrite, going on after a short or interrupted write. Returns 0 or the
// error number.
int WriteAll(int handle, std::string_view bytes);

// The system call that writes a file's bytes. Tests replace it to make a save or an append fail halfway.
using TWriteCall = ssize_t (*)(int handle, const void* data, std::size_t size);
extern TWriteCall WholeFileWrite;
// The system call that moves the old file aside and the new one into its place, replaced by tests likewise.
using TRenameCall = int (*)(const char* from, const char* to);
extern TRenameCall WholeFileRename;
// The system call that gives a file a further name, replaced by tests to stand for a file system without hard links.
using TLinkCall = int (*)(int fromDirectory, const char* from, int toDirectory, const char* to, int flags);
extern TLinkCall WholeFileLink;

} // namespace brusvel
