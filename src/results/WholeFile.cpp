#include "results/WholeFile.h"

#include "platform/SystemError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace brusvel {

TWriteCall WholeFileWrite = ::write;

namespace {

// A temporary's name is the file's name, a dot and this many letters or digits, as mkstemp makes them.
constexpr std::size_t TemporarySuffixLength = 6;
constexpr std::string_view TemporaryAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// How much of a leftover must match the start of the file just saved for it to be certainly one of ours.
constexpr std::size_t LeftoverHeadLength = 24;

[[noreturn]] void SaveFailed(const std::filesystem::path& path, const std::string& reason)
{
    throw std::runtime_error("Не удалось сохранить результаты в файл " + path.string() + ": " + reason);
}

[[noreturn]] void SaveFailed(const std::filesystem::path& path, int error)
{
    SaveFailed(path, SystemErrorText(error));
}

class TDescriptor {
public:
    explicit TDescriptor(int handle) : FHandle(handle) {}
    ~TDescriptor()
    {
        if (FHandle >= 0)
            ::close(FHandle);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return FHandle; }
    // Returns 0 or the error number of the close, which can be the first word of a failed write.
    int Close()
    {
        const int result = ::close(FHandle);
        FHandle = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int FHandle;
};

// Returns 0 or the error number.
int WriteAll(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = WholeFileWrite(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

// The results file should get the permissions that it had, or that a plain creation would have given it. Reading
// the umask means setting it, which is safe on our single thread.
void SetPermissions(int handle, const struct stat* old)
{
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The file's contents are safe either way, so a file system without permissions is no reason to fail.
    (void)::fchmod(handle, mode);
}

// The rename is only durable once the directory entry is on the disk. The new file is complete and in place by
// now, so a directory that cannot be synced (some file systems refuse) is no reason to report a failed save.
void SyncDirectory(const std::filesystem::path& directory)
{
    const int handle = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    (void)::fsync(handle);
    ::close(handle);
}

// The player's data folder may not exist before the first save; it is created for the player alone, as the
// desktop's conventions ask. Returns 0 or the error number.
int CreateDirectories(const std::filesystem::path& directory)
{
    if (directory.empty())
        return 0;
    struct stat status {};
    if (::stat(directory.c_str(), &status) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    if (const int error = CreateDirectories(directory.parent_path()); error != 0)
        return error;
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

std::string TemporaryName(const std::filesystem::path& path)
{
    static std::mt19937 random{std::random_device{}()};
    std::string name = path.string() + '.';
    for (std::size_t i = 0; i < TemporarySuffixLength; ++i)
        name += TemporaryAlphabet[random() % TemporaryAlphabet.size()];
    return name;
}

bool IsTemporaryName(std::string_view name, std::string_view fileName)
{
    if (name.size() != fileName.size() + 1 + TemporarySuffixLength || !name.starts_with(fileName) ||
        name[fileName.size()] != '.')
        return false;
    return name.substr(fileName.size() + 1).find_first_not_of(TemporaryAlphabet) == std::string_view::npos;
}

// A file that an interrupted save left: its name is a temporary's, it belongs to this user, and it holds nothing
// or begins as the file just saved does (every results file begins with the same scrambled key line).
bool IsLeftover(int directory, const char* name, std::string_view head)
{
    const int handle = ::openat(directory, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    TDescriptor file(handle);
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    if (status.st_size == 0)
        return true;
    std::array<char, LeftoverHeadLength> its{};
    return ::pread(handle, its.data(), head.size(), 0) == ssize_t(head.size()) &&
           std::string_view(its.data(), head.size()) == head;
}

void RemoveLeftovers(const std::filesystem::path& path, std::string_view saved)
{
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    DIR* listing = ::opendir(directory.c_str());
    if (!listing)
        return;
    const std::string fileName = path.filename().string();
    const std::string_view head = saved.substr(0, LeftoverHeadLength);
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name, fileName) && IsLeftover(::dirfd(listing), entry->d_name, head))
            (void)::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// A file without a name, which no interruption can leave behind; where the file system cannot make one, a named
// temporary that a later save removes. Returns the handle, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& path, std::string& namedTemporary)
{
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    const int handle = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (handle >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return handle;
    namedTemporary = path.string() + ".XXXXXX";
    return ::mkstemp(namedTemporary.data());
}

// Gives the unnamed file a temporary name beside the file, for the rename that replaces it at once.
int LinkTemporary(int handle, const std::filesystem::path& path, std::string& namedTemporary)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(handle);
    for (;;) {
        namedTemporary = TemporaryName(path);
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, namedTemporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST) {
            namedTemporary.clear();
            return errno;
        }
    }
}

// The checks that writing the file in place would have made: something that is not a regular file is left
// alone, and a file the player made read-only stays as it is.
void CheckReplaceable(const std::filesystem::path& path, struct stat& old, bool& exists)
{
    exists = ::stat(path.c_str(), &old) == 0;
    if (!exists)
        return;
    if (!S_ISREG(old.st_mode))
        SaveFailed(path, NotARegularFileText);
    const int handle = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        SaveFailed(path, errno);
    ::close(handle);
}

} // namespace

TFileIdentity TFileIdentity::Of(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size,
            std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<TWholeFile> ReadWholeFile(const std::filesystem::path& path, std::size_t limit)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    TDescriptor file(handle);
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    TWholeFile whole;
    whole.Identity = TFileIdentity::Of(status);
    whole.Bytes.resize(std::min<std::size_t>(std::size_t(std::max<off_t>(status.st_size, 0)), limit) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == whole.Bytes.size()) {
            if (size > limit)
                break;
            whole.Bytes.resize(std::min(limit + 1, size * 2 + 4096));
        }
        const ssize_t got = ::read(handle, whole.Bytes.data() + size, whole.Bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error("Не удалось прочитать файл результатов " + path.string() + ": " +
                                     SystemErrorText(errno));
        if (got == 0)
            break;
        size += std::size_t(got);
    }
    if (size > limit) {
        whole.Bytes.clear();
        whole.TooLarge = true;
        return whole;
    }
    whole.Bytes.resize(size);
    return whole;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
                      const std::optional<TKeepOldFile>& keep)
{
    struct stat old {};
    bool exists = false;
    CheckReplaceable(path, old, exists);
    if (const int error = CreateDirectories(path.parent_path()); error != 0)
        SaveFailed(path, error);

    std::string namedTemporary;
    const int handle = CreateTemporary(path, namedTemporary);
    if (handle < 0)
        SaveFailed(path, errno);
    TDescriptor file(handle);
    int error = WriteAll(handle, bytes);
    if (error == 0) {
        SetPermissions(handle, exists ? &old : nullptr);
        if (::fsync(handle) != 0)
            error = errno;
    }
    if (error == 0 && namedTemporary.empty())
        error = LinkTemporary(handle, path, namedTemporary);
    if (const int closeError = file.Close(); error == 0)
        error = closeError;
    if (error == 0 && keep && exists && TFileIdentity::Of(old) == keep->Identity &&
        ::rename(path.c_str(), keep->As.c_str()) != 0)
        error = errno;
    if (error == 0 && ::rename(namedTemporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        if (!namedTemporary.empty())
            ::unlink(namedTemporary.c_str());
        SaveFailed(path, error);
    }
    SyncDirectory(path.parent_path());
    RemoveLeftovers(path, bytes);
}

} // namespace brusvel
