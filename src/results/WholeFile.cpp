#include "results/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace brusvel {

TWriteCall WholeFileWrite = ::write;

namespace {

std::string ErrorText(int error)
{
    return std::generic_category().message(error);
}

[[noreturn]] void SaveFailed(const std::filesystem::path& path, int error)
{
    throw std::runtime_error("Не удалось сохранить результаты в файл " + path.string() + ": " + ErrorText(error));
}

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

// mkstemp creates the file for its owner alone; the results file should get the permissions that it had, or that
// a plain creation would have given it. Reading the umask means setting it, which is safe on our single thread.
void SetPermissions(int handle, const std::filesystem::path& path)
{
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 0777;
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

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(handle);
        return std::nullopt;
    }

    std::string contents;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(handle, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(handle);
            throw std::runtime_error("Не удалось прочитать файл результатов " + path.string() + ": " +
                                     ErrorText(error));
        }
        if (got == 0)
            break;
        contents.append(chunk, std::size_t(got));
    }
    ::close(handle);
    return contents;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::string temporary = path.string() + ".XXXXXX";
    const int handle = ::mkstemp(temporary.data());
    if (handle < 0)
        SaveFailed(path, errno);

    int error = WriteAll(handle, bytes);
    if (error == 0) {
        SetPermissions(handle, path);
        if (::fsync(handle) != 0)
            error = errno;
    }
    if (::close(handle) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        SaveFailed(path, error);
    }
    SyncDirectory(path.parent_path());
}

} // namespace brusvel
