/*
 * Opens regular files and holds flock locks on them. LockedOwnFile repeats three steps in a fixed
 * order, make, lock and name check, because a check made before the lock could be outdated by the
 * time the lock is held.
 */
#include "platform/OwnFile.h"

#include "platform/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace brusvel {

std::optional<TDescriptor> OpenRegularFile(
    const std::filesystem::path& path, int flags, mode_t mode, struct stat* status)
{
    TDescriptor file(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (!file.IsOpen())
        return std::nullopt;
    struct stat own {};
    struct stat& its = status ? *status : own;
    if (::fstat(file.Get(), &its) != 0)
        return std::nullopt;
    if (!S_ISREG(its.st_mode)) {
        // fstat succeeded, so errno would not tell the caller why there is no file.
        errno = EINVAL;
        return std::nullopt;
    }
    return file;
}

int LockFile(int handle, int operation)
{
    int result = 0;
    do
        result = ::flock(handle, operation);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

std::optional<TDescriptor> LockedOwnFile(
    const std::function<std::optional<TDescriptor>(std::filesystem::path& path)>& make, int lock,
    std::filesystem::path& path, int& error)
{
    // The first try and up to a hundred repeats; path is passed to make afresh each round, so it
    // may choose another name.
    for (int attempt = 0; attempt <= 100; ++attempt) {
        std::optional<TDescriptor> file = make(path);
        if (!file) {
            error = errno;
            return std::nullopt;
        }
        if (const int lockError = LockFile(file->Get(), lock); lockError != 0) {
            error = lockError;
            return std::nullopt;
        }
        if (StillNamed(file->Get(), path))
            return file;
    }
    error = EEXIST;
    return std::nullopt;
}

} // namespace brusvel
