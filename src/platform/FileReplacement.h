#pragma once

#include "platform/Descriptor.h"
#include "platform/WholeFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace brusvel {

// A new version of a file, written in steps, that takes the file's name only once it is complete: until then it
// is a temporary in the same directory. Dropped without Commit (cancelled, or a write failed), it leaves the file
// as it was and no temporary behind. The file must be replaceable as ReplaceWholeFile says, in a directory that
// exists.
class TFileReplacement {
public:
    // Throws EFileAccessError naming the file when it cannot be replaced or the temporary cannot be made.
    explicit TFileReplacement(std::filesystem::path path);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // Where the new contents go.
    int Handle() const { return FFile.Get(); }
    // Puts the new file on the disk and then in the file's place, first keeping the file that keep names aside as
    // ReplaceWholeFile does; returns whether it was. Throws EFileAccessError, with the file as it was.
    bool Commit(const std::optional<TKeepOldFile>& keep = std::nullopt);

private:
    enum class TKeptAside { No, Linked, Moved };

    int CreateTemporaryFor();
    // Gives the old file the name as, over any file of that name. Returns 0 or the error number.
    int KeepAside(const std::filesystem::path& as, TKeptAside& aside);

    std::filesystem::path FPath;
    struct stat FOld {};
    bool FExists = false;
    std::string FTemporary;
    TDescriptor FFile;
};

} // namespace brusvel
