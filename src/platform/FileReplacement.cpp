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
    TKeptAside aside = TKeptAside::No;
    if (error == 0 && keepOld)
        error = KeepAside(keep->As, aside);
    if (error == 0 && WholeFileRename(FTemporary.c_str(), FPath.c_str()) != 0) {
        error = errno;
        // The old file goes back under its name, so that a failed save leaves the file where it was.
        if (aside == TKeptAside::Moved)
            (void)::rename(keep->As.c_str(), FPath.c_str());
    }
    if (error != 0)
        Failed(FPath, error);
    // The temporary is the file now.
    FTemporary.clear();
    SyncDirectory(FPath.parent_path());
    return keepOld;
}

int TFileReplacement::KeepAside(const std::filesystem::path& as, TKeptAside& aside)
{
    // The old file gets its second name while it keeps its first, so that the file is never missing: a link under a
    // temporary's name, then moved over whatever stood under the kept name before, which is so never missing either.
    std::string link;
    const int error = LinkUnderTemporaryName(FPath.c_str(), 0, FPath, link);
    if (error == 0) {
        const int renameError = WholeFileRename(link.c_str(), as.c_str()) == 0 ? 0 : errno;
        // A rename between two names of one file leaves both, and the kept name may be the file already (a save
        // that failed after keeping it).
        ::unlink(link.c_str());
        if (renameError != 0)
            return renameError;
        aside = TKeptAside::Linked;
        // The kept name must be on the disk before the new file takes the old one's name, whatever order the file
        // system writes names in: otherwise the old file could be left under a temporary's name alone.
        SyncDirectory(as.parent_path());
        return 0;
    }
    // A file system without hard links (FAT, some network shares) can only move the file aside, which leaves the
    // name empty until the new file takes it.
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS)
        return error;
    if (WholeFileRename(FPath.c_str(), as.c_str()) != 0)
        return errno;
    aside = TKeptAside::Moved;
    return 0;
}

} // namespace brusvel
