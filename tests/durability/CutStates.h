#pragma once

#include "FileCallLog.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brusvel::test {

// A folder as a program finds it: its folders, and what each file name holds.
struct TFolderState {
    std::set<std::string> Directories;
    std::map<std::string, std::string> Files;

    auto operator<=>(const TFolderState&) const = default;
};

// The recorded folder as the running program saw it, call by call.
class TLiveFolder {
public:
    explicit TLiveFolder(const TFileCallLog& log);

    void Apply(const TFileCall& call);
    const std::string& Content(int node) const { return FContents.at(std::size_t(node)); }
    // The names that stand for the node now.
    std::vector<std::string> NamesOf(int node) const;
    TFolderState State() const;

private:
    std::map<std::string, int> FNames;
    std::set<std::string> FDirectories;
    std::vector<std::string> FContents;
};

// Every folder that a power cut could leave once the first `calls` calls had returned, each once. A file holds what
// its last sync covered, then any prefix of the writes that came after it, the last of them perhaps torn at a block,
// or their length without their bytes (blocks that never reached the disk read as zeros). A name made, moved or
// removed is on the disk once its folder was synced after it; of the changes to names since, any prefix may be, or
// all of them but one, as a file system that reorders them may leave.
std::vector<TFolderState> CutStates(const TFileCallLog& log, std::size_t calls);

// Lays the folder down in an empty directory.
void Materialize(const TFolderState& state, const std::filesystem::path& directory);

} // namespace brusvel::test
