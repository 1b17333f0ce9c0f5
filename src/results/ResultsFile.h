#pragma once

#include "platform/WholeFile.h"
#include "results/FileResults.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace brusvel {

// Which file a save of the results moves aside rather than writing over it, and under what name.
class TKeepPolicy {
public:
    // The game's: the file that its last load found damaged or could not read, if the name still stands for it,
    // kept as results.bxr.bad. A good file is simply replaced.
    static TKeepPolicy Damaged(const std::optional<TFileIdentity>& found);
    // The tool's: whatever file the save replaces, kept as FILE.bak.
    static TKeepPolicy Replaced();

    // Where the file at path is kept.
    std::filesystem::path KeptPath(const std::filesystem::path& path) const;
    // What the save moves aside, if anything.
    std::optional<TKeepOldFile> For(const std::filesystem::path& path) const;

private:
    TKeepPolicy(bool keepsAny, std::optional<TFileIdentity> only, const char* suffix);

    bool FKeepsAny;
    std::optional<TFileIdentity> FOnly;
    const char* FSuffix;
};

// Reads a results file, or a file that the tools read in its place, whole within limit. A read that fails after
// the file has been opened throws std::runtime_error with a message for the player.
TWholeFile ReadResultsFile(const std::filesystem::path& path, std::size_t limit = TFileResults::MaxFileSize);

// Replaces the file at path with the store's tables, atomically, moving aside what keep names, under the folder's
// lock that the caller holds, if any (see ReplaceWholeFile). Returns where the
// replaced file was kept, when it was. Throws std::runtime_error with a message for the player that names the file.
std::optional<std::filesystem::path> SaveResultsFile(const TFileResults& store, const std::filesystem::path& path,
    const TKeepPolicy& keep, const TSaveDirectoryLock* heldLock = nullptr);

} // namespace brusvel
