#include "platform/FileReplacement.h"

#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

[[noreturn]] void Failed(const std::filesystem::path& path, int error)
{
    throw EFileAccessError(path, SystemErrorPhrase(error));
}

// The process's file creation mask. Reading it through umask means setting it for a moment, which would race with
// a file made on another thread (a replay's GIF is saved beside the running game), so the system's own account of
// it is read where there is one.
mode_t CreationMask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return mode_t(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new file should get the permissions that the old one had, or that a plain creation would have given it.
void SetPermissions(int handle, const struct stat* old)
{
    const mode_t mode = old ? old->st_mode & 0777 : 0666 & ~CreationMask();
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

TFileReplacement::TFileReplacement(std::filesystem::path path) : FPath(std::move(path)), FFile(CreateTemporaryFor()) {}

int TFileReplacement::CreateTemporaryFor()
{
    // The checks that writing the file in place would have made: something that is not a regular file is left
    // alone, and a file the player made read-only stays as it is.
    FExists = ::stat(FPath.c_str(), &FOld) == 0;
    if (FExists) {
        if (!S_ISREG(FOld.st_mode))
            throw EFileAccessError(FPath, NotARegularFile);
        const int handle = ::open(FPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            Failed(FPath, errno);
        ::close(handle);
    }
    const int handle = CreateTemporary(FPath, FTemporary);
    if (handle < 0)
        Failed(FPath, errno);
    return handle;
}

TFileReplacement::~TFileReplacement()
{
    if (!FTemporary.empty())
        ::unlink(FTemporary.c_str());
}

bool TFileReplacement::Commit(const std::optional<TKeepOldFile>& keep)
{
    assert(FFile.IsOpen());
    SetPermissions(FFile.Get(), FExists ? &FOld : nullptr);
    int error = ::fsync(FFile.Get()) == 0 ? 0 : errno;
    if (error == 0 && FTemporary.empty())
        error = NameTemporary(FFile.Get(), FPath, FTemporary);
    if (const int closeError = FFile.Close(); error == 0)
        error = closeError;
    const bool keepOld = keep && FExists && (!keep->Identity || TFileIdentity::Of(FOld) == *keep->Identity);
    bool movedAside = false;
    if (error == 0 && keepOld) {
        movedAside = WholeFileRename(FPath.c_str(), keep->As.c_str()) == 0;
        if (!movedAside)
            error = errno;
    }
    if (error == 0 && WholeFileRename(FTemporary.c_str(), FPath.c_str()) != 0) {
        error = errno;
        // The old file goes back under its name, so that a failed save leaves the file where it was.
        if (movedAside)
            (void)::rename(keep->As.c_str(), FPath.c_str());
    }
    if (error != 0)
        Failed(FPath, error);
    // The temporary is the file now.
    FTemporary.clear();
    SyncDirectory(FPath.parent_path());
    return keepOld;
}

} // namespace brusvel
