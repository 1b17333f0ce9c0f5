#include "history/file/HistoryAppend.h"

#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

bool IsOtherThanRegular(const std::filesystem::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

[[noreturn]] void AppendFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError({BRUSVEL_PHRASE("HistoryFile", "Не удалось добавить партию в историю в файле %1: %2"),
        {TPhrase::AsIs(path.string()), std::move(reason)}});
}

TDescriptor OpenToAppend(const std::filesystem::path& path, struct stat& status, TAppendFailed failed)
{
    struct stat before {};
    const bool existed = ::lstat(path.c_str(), &before) == 0;
    if (existed && IsOtherThanRegular(path))
        failed(path, NotARegularFile);
    TDescriptor file(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        const int error = errno;
        failed(path, IsOtherThanRegular(path) ? TPhrase(NotARegularFile) : SystemErrorPhrase(error));
    }
    if (::fstat(file.Get(), &status) != 0)
        failed(path, SystemErrorPhrase(errno));
    if (!S_ISREG(status.st_mode))
        failed(path, NotARegularFile);
    // A line flushed into a new file is only kept across a power cut once the file's name is on the disk too.
    if (!existed)
        SyncDirectory(path.parent_path());
    return file;
}

std::size_t WriteAtEnd(const std::filesystem::path& path, TDescriptor& file, const struct stat& status,
    const std::string& line, TAppendFailed failed)
{
    // A write cut short left a line without its end; ending it keeps that line one bad line of its own instead
    // of joining it to this one.
    std::string bytes;
    if (status.st_size > 0) {
        char last = '\n';
        if (::pread(file.Get(), &last, 1, status.st_size - 1) != 1)
            failed(path, SystemErrorPhrase(errno));
        if (last != '\n')
            bytes += '\n';
    }
    bytes += line;
    // One write: with O_APPEND the whole line lands at the end, even beside a copy that writes without the lock.
    int error = WriteAll(file.Get(), bytes);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (const int closeError = file.Close(); error == 0)
        error = closeError;
    if (error != 0)
        failed(path, SystemErrorPhrase(error));
    return bytes.size();
}

} // namespace brusvel
