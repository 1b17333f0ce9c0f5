#pragma once

#include "platform/Descriptor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace brusvel {

// Opens a file of the game's own folders as a regular file only: never a link followed out of the folder, never a
// FIFO's writer waited for, and nothing but a regular file kept open. flags are open's (O_RDONLY, or O_RDWR | O_CREAT
// with mode); status, when given, is the open file's. None when it is no regular file or cannot be opened, with errno
// set (EINVAL for one that is not regular).
std::optional<TDescriptor> OpenRegularFile(
    const std::filesystem::path& path, int flags, mode_t mode = 0, struct stat* status = nullptr);

// flock, going on after a signal. Returns 0 or the error number (EWOULDBLOCK for a lock that another holds, with
// LOCK_NB).
int LockFile(int handle, int operation);

// A file of this program's own, locked exclusively and still under its name. make opens or makes the file and says
// its name, or returns none with errno set; the lock is waited for, or with LOCK_NB in lock not. A program that held
// the lock may have removed the file between its opening here and the lock, and a new file may take the name since,
// so a file no longer under its name is let go and made again, a hundred times at the most. Returns the file, or none
// with the error number in error (EWOULDBLOCK while another holds it, with LOCK_NB).
std::optional<TDescriptor> LockedOwnFile(
    const std::function<std::optional<TDescriptor>(std::filesystem::path& path)>& make, int lock,
    std::filesystem::path& path, int& error);

} // namespace brusvel
