/*
 * Makes, names and clears the temporaries through which a file is replaced. A save holds the
 * directory lock, creates a temporary, and gives it a name before the rename if it was made
 * without one. The naming and the clearing share one prefix, suffix length and alphabet, so that
 * what an interrupted save leaves can be recognised later; changing any of them makes older
 * leftovers invisible to the clearing.
 */
#include "platform/SaveTemporary.h"

#include "platform/Descriptor.h"
#include "platform/OwnFile.h"
#include "platform/WholeFile.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>

namespace brusvel {

namespace {

// ".NAME.saving-" (".results.bxr.saving-" for the results) and six letters or digits: hidden, and not a name that
// a person gives a copy.
constexpr std::string_view TemporaryInfix = ".saving-";
constexpr std::size_t TemporarySuffixLength = 6;
constexpr std::string_view TemporaryAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t LeftoverHeadLength = 24;

std::filesystem::path DirectoryOf(const std::filesystem::path& file)
{
    // A bare file name has an empty parent, which opendir and open would refuse; "." stands for
    // the same directory.
    return file.parent_path().empty() ? "." : file.parent_path();
}

std::string TemporaryPrefix(const std::filesystem::path& file)
{
    return "." + file.filename().string() + std::string(TemporaryInfix);
}

std::string RandomTemporaryName(const std::filesystem::path& file)
{
    // Per thread: a replay's GIF is saved on a thread of its own while the game may save beside it.
    thread_local std::mt19937 random{std::random_device{}()};
    std::string name = TemporaryPrefix(file);
    for (std::size_t i = 0; i < TemporarySuffixLength; ++i)
        name += TemporaryAlphabet[random() % TemporaryAlphabet.size()];
    return (DirectoryOf(file) / name).string();
}

// For results.bxr the prefix has 20 characters, so only names of exactly 26 pass, the last six all
// from the alphabet.
bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    return name.size() == prefix.size() + TemporarySuffixLength && name.starts_with(prefix) &&
        name.substr(prefix.size()).find_first_not_of(TemporaryAlphabet) == std::string_view::npos;
}

// Opens the file relative to the listed directory and judges the open handle, so the type, the
// owner and the contents all belong to one file. Neither a link nor a FIFO can hold the clearing
// up.
bool IsLeftover(int directory, const char* name, std::string_view head)
{
    const TDescriptor file(::openat(directory, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    if (status.st_size == 0)
        return true;
    std::array<char, LeftoverHeadLength> its{};
    // A file shorter than head gives a short read and is kept.
    return ::pread(file.Get(), its.data(), head.size(), 0) == ssize_t(head.size()) &&
        std::string_view(its.data(), head.size()) == head;
}

} // namespace

TSaveDirectoryLock::TSaveDirectoryLock(const std::filesystem::path& directory)
    : FHandle(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (FHandle < 0)
        return;
    FHeld = LockFile(FHandle, LOCK_EX) == 0;
}

TSaveDirectoryLock::~TSaveDirectoryLock()
{
    // Closing the handle also lets go of the lock, so the lock lasts exactly as long as this
    // object.
    if (FHandle >= 0)
        ::close(FHandle);
}

int CreateTemporary(const std::filesystem::path& file, std::string& name)
{
    // The unnamed file gets its name through /proc; without it, only a named temporary will do.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int handle = ::open(DirectoryOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // These three errors mean that the kernel or the file system has no unnamed files, and the
        // named way is tried. Others, such as a full disk or a missing permission, would stop that
        // way too and go straight to the caller.
        if (handle >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return handle;
    }
    // mkstemp replaces the six X in place, as many as TemporarySuffixLength, so the clearing knows
    // this name as well.
    name = (DirectoryOf(file) / (TemporaryPrefix(file) + "XXXXXX")).string();
    return ::mkstemp(name.data());
}

int NameTemporary(int handle, const std::filesystem::path& file, std::string& name)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(handle);
    // The entry under /proc is a symbolic link to the open file; without the flag the link itself
    // would be given the name.
    return LinkUnderTemporaryName(procPath.c_str(), AT_SYMLINK_FOLLOW, file, name);
}

int LinkUnderTemporaryName(const char* source, int flags, const std::filesystem::path& file, std::string& name)
{
    for (;;) {
        name = RandomTemporaryName(file);
        // Linking fails on a name that is taken instead of replacing it, so another save's
        // temporary survives and a new name is drawn.
        if (WholeFileLink(AT_FDCWD, source, AT_FDCWD, name.c_str(), flags) == 0)
            return 0;
        if (errno != EEXIST) {
            name.clear();
            return errno;
        }
    }
}

void RemoveLeftovers(const std::filesystem::path& file, std::string_view head)
{
    DIR* listing = ::opendir(DirectoryOf(file).c_str());
    if (!listing)
        return;
    const std::string prefix = TemporaryPrefix(file);
    // IsLeftover reads into a buffer of this length, so a longer head must be cut before it gets
    // there.
    head = head.substr(0, LeftoverHeadLength);
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name, prefix) && IsLeftover(::dirfd(listing), entry->d_name, head))
            (void)::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace brusvel
