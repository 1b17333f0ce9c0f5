/*
 * Reads whole files up to a limit and replaces them by way of a temporary file. Reading reports
 * the expected outcomes as a state and throws only when a read fails after opening. A save makes
 * the folder, takes or borrows its lock, writes the temporary through WriteAll and then commits it
 * under the file's name. The helpers return error numbers, which SaveFailed turns into
 * EFileAccessError.
 */
#include "platform/WholeFile.h"

#include "platform/Descriptor.h"
#include "platform/FileReplacement.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

// These start as the real system calls and are shared by the whole process, so a replacement
// affects every later save until it is put back.
TWriteCall WholeFileWrite = ::write;
TRenameCall WholeFileRename = ::rename;
TLinkCall WholeFileLink = ::linkat;

namespace {

[[noreturn]] void SaveFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EFileAccessError(path, std::move(reason));
}

[[noreturn]] void SaveFailed(const std::filesystem::path& path, int error)
{
    SaveFailed(path, SystemErrorPhrase(error));
}

} // namespace

// The base class is initialised first, so the message is built before path and reason are moved
// into the members.
EFileAccessError::EFileAccessError(std::filesystem::path path, TPhrase reason)
    : std::runtime_error(path.string() + ": " + reason.Russian())
    , Path(std::move(path))
    , Reason(std::move(reason))
{
}

int WriteAll(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = WholeFileWrite(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // Zero bytes written for a non-empty request is no progress; treating it as an error keeps
        // the loop from spinning for ever.
        if (written == 0)
            return EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

int CreatePrivateDirectories(const std::filesystem::path& directory)
{
    if (directory.empty())
        return 0;
    struct stat status {};
    if (::stat(directory.c_str(), &status) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // Parents come first, since mkdir makes one level only. The recursion ends at a folder that
    // exists or at an empty path.
    if (const int error = CreatePrivateDirectories(directory.parent_path()); error != 0)
        return error;
    if (::mkdir(directory.c_str(), 0700) != 0) {
        // Another process may have made the folder between the stat and this call, which is as
        // good as making it here.
        if (errno != EEXIST)
            return errno;
        return 0;
    }
    // The new folder's name is only on the disk once the folder that holds it is synced.
    SyncDirectory(directory.parent_path());
    return 0;
}

void SyncDirectory(const std::filesystem::path& directory)
{
    const TDescriptor handle(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        (void)::fsync(handle.Get());
}

bool StillNamed(int handle, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    // lstat does not follow a symbolic link, so a link now standing under the name counts as a
    // different file, even if it leads to the open one.
    return ::fstat(handle, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino;
}

TFileIdentity TFileIdentity::Of(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size,
        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

TWholeFile ReadWholeFile(const std::filesystem::path& path, std::size_t limit)
{
    TWholeFile whole;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen()) {
        // Saved at once, because the stat calls below may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return whole;
        // Some things that are not regular files, a socket for one, refuse to be opened at all, so
        // the type is asked by name.
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            whole.State = TFileState::NotRegular;
            return whole;
        }
        whole.State = TFileState::Unreadable;
        whole.Error = error;
        if (::stat(path.c_str(), &status) == 0)
            whole.Identity = TFileIdentity::Of(status);
        return whole;
    }
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        whole.State = TFileState::NotRegular;
        return whole;
    }
    whole.Identity = TFileIdentity::Of(status);

    std::string& bytes = whole.Bytes;
    // One byte beyond the expected size leaves room to notice the end, or an excess, without
    // growing. With a limit of 1000, a file of 100 bytes gets 101, and one of 5000 gets 1001,
    // which once filled proves it too large.
    bytes.resize(std::min<std::size_t>(std::size_t(std::max<off_t>(status.st_size, 0)), limit) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > limit)
                break;
            // Reached when the file holds more than its reported size, for instance because it
            // grew meanwhile. The buffer never exceeds limit + 1.
            bytes.resize(std::min(limit + 1, size * 2 + 4096));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EFileAccessError(path, SystemErrorPhrase(errno));
        if (got == 0)
            break;
        size += std::size_t(got);
    }
    if (size > limit) {
        bytes.clear();
        whole.State = TFileState::TooLarge;
        return whole;
    }
    bytes.resize(size);
    whole.State = TFileState::Present;
    return whole;
}

bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
    const std::optional<TKeepOldFile>& keep, const TSaveDirectoryLock* heldLock)
{
    if (const int error = CreatePrivateDirectories(path.parent_path()); error != 0)
        SaveFailed(path, error);
    // A second lock of the folder in the same process would wait for the caller's own, so a caller that holds
    // the lock already lends it.
    std::optional<TSaveDirectoryLock> ownLock;
    if (!heldLock)
        heldLock = &ownLock.emplace(path.parent_path());
    const TSaveDirectoryLock& lock = *heldLock;

    TFileReplacement replacement(path);
    // A failed write throws before Commit, so the name still stands for the old file.
    if (const int error = WriteAll(replacement.Handle(), bytes); error != 0)
        SaveFailed(path, error);
    const bool keptOld = replacement.Commit(keep);
    // Without the lock, a temporary found in the folder might belong to another save still under
    // way.
    if (lock.Held())
        RemoveLeftovers(path, bytes);
    return keptOld;
}

} // namespace brusvel
