/*
 * Works out what a folder may hold if the power fails after the first so many recorded calls.
 * CutStates sorts the name changes into those a later folder sync has fixed and those still
 * pending, and takes the ways the pending ones may survive from NameChoices. For each way it
 * replays the names over the log's starting snapshot, gets the possible contents of the named
 * nodes from ContentChoices, and has StateOf join the two. TLiveFolder replays the same calls
 * through the same ApplyName and ApplyData, but with nothing lost, and Materialize writes a state
 * out as real files.
 */
#include "CutStates.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

namespace brusvel::test {

namespace {

using TKind = TFileCall::TKind;

// A write may be torn at multiples of this size, counted from the start of the file and not from
// the start of the write.
constexpr off_t BlockSize = 4096;
// Beyond this many combinations of the files' contents, each file's choices are tried with the others as their last
// sync left them.
constexpr std::size_t MostCombinations = 256;

bool ChangesNames(const TFileCall& call)
{
    return call.Kind == TKind::Create || call.Kind == TKind::Link || call.Kind == TKind::Rename ||
        call.Kind == TKind::Unlink || call.Kind == TKind::Mkdir;
}

bool ChangesData(const TFileCall& call)
{
    return call.Kind == TKind::Write || call.Kind == TKind::Truncate;
}

// A top-level name gives ".", the same spelling the recorder uses for the folder itself, so that a
// sync of that folder matches its names in CutStates.
std::string FolderOfName(const std::string& name)
{
    const std::string parent = std::filesystem::path(name).parent_path().string();
    return parent.empty() ? "." : parent;
}

// Must also work when earlier calls were left out, since CutStates replays subsets. A name is
// therefore erased only while it still stands for the call's node. If a stood for node 0 and the
// rename that put node 1 there is left out, a later rename of node 1 from a to b sets b and leaves
// a with node 0.
void ApplyName(std::map<std::string, int>& names, std::set<std::string>& directories, const TFileCall& call)
{
    switch (call.Kind) {
    case TKind::Create:
    case TKind::Link: names[call.Path] = call.Node; break;
    case TKind::Rename:
        if (const auto from = names.find(call.From); from != names.end() && from->second == call.Node)
            names.erase(from);
        names[call.Path] = call.Node;
        break;
    case TKind::Unlink:
        if (const auto found = names.find(call.Path); found != names.end() && found->second == call.Node)
            names.erase(found);
        break;
    case TKind::Mkdir: directories.insert(call.Path); break;
    default: break;
    }
}

// Writing 5 bytes at offset 10 into 4 bytes of content gives 15 bytes, with 4 to 9 zero. With
// zeros set, a write only lengthens the content: bytes within the old length stay as they were,
// and the added ones read as zero. For a truncation, Offset is the new size.
void ApplyData(std::string& content, const TFileCall& call, bool zeros = false)
{
    if (call.Kind == TKind::Truncate) {
        content.resize(std::size_t(call.Offset), '\0');
        return;
    }
    const std::size_t end = std::size_t(call.Offset) + call.Bytes.size();
    if (content.size() < end)
        content.resize(end, '\0');
    if (!zeros)
        content.replace(std::size_t(call.Offset), call.Bytes.size(), call.Bytes);
}

// Every folder above the name must be there, not just the nearest one, because a mkdir further up
// may be among the lost changes. The name must be relative, as the walk ends only at ".".
bool FolderStands(const std::set<std::string>& directories, const std::string& name)
{
    for (std::string folder = FolderOfName(name); folder != "."; folder = FolderOfName(folder))
        if (!directories.contains(folder))
            return false;
    return true;
}

// Leaves out names and folders that cannot be reached because a folder above them is missing.
// Contents must have an entry for each node whose name is kept, or at() throws.
TFolderState StateOf(const std::map<std::string, int>& names, const std::set<std::string>& directories,
    const std::map<int, std::string>& contents)
{
    TFolderState state;
    for (const std::string& directory : directories)
        if (FolderStands(directories, directory))
            state.Directories.insert(directory);
    for (const auto& [name, node] : names)
        if (FolderStands(directories, name))
            state.Files[name] = contents.at(node);
    return state;
}

// What a node may hold after the cut: each choice once.
std::vector<std::string> ContentChoices(const TFileCallLog& log, int node, std::size_t calls)
{
    // Nodes numbered past the snapshot's contents were made during the recording and start out
    // empty.
    std::string durable = std::size_t(node) < log.Contents.size() ? log.Contents[std::size_t(node)] : std::string();
    std::vector<const TFileCall*> pending;
    for (std::size_t i = 0; i < calls; ++i) {
        const TFileCall& call = log.Calls[i];
        if (call.Node != node)
            continue;
        if (ChangesData(call))
            pending.push_back(&call);
        // A file sync makes the writes before it certain, so they move into the durable content
        // and offer no choices of their own.
        if (call.Kind == TKind::SyncFile) {
            for (const TFileCall* done : pending)
                ApplyData(durable, *done);
            pending.clear();
        }
    }
    std::vector<std::string> choices;
    std::string content = durable;
    choices.push_back(content);
    for (const TFileCall* call : pending) {
        // Adds the content as it stands if the write stops at a block boundary inside it. A write
        // of 200 bytes at offset 4000 has one such boundary, 4096, so the torn copy keeps its
        // first 96 bytes.
        if (call->Kind == TKind::Write)
            for (off_t block = (call->Offset / BlockSize + 1) * BlockSize;
                 block < call->Offset + off_t(call->Bytes.size()); block += BlockSize) {
                TFileCall torn = *call;
                torn.Bytes.resize(std::size_t(block - call->Offset));
                std::string part = content;
                ApplyData(part, torn);
                choices.push_back(std::move(part));
            }
        ApplyData(content, *call);
        choices.push_back(content);
    }
    if (!pending.empty()) {
        std::string zeros = durable;
        for (const TFileCall* call : pending)
            ApplyData(zeros, *call, true);
        choices.push_back(std::move(zeros));
    }
    // The first choice stays what the last sync left, which the files beside a file with many choices hold.
    std::sort(choices.begin() + 1, choices.end());
    // Both passes start after the first entry, so that index 0 keeps the durable content; the
    // second drops later entries equal to it.
    choices.erase(std::unique(choices.begin() + 1, choices.end()), choices.end());
    choices.erase(std::remove(choices.begin() + 1, choices.end(), choices.front()), choices.end());
    return choices;
}

// Which changes to names since the last sync of their folder are on the disk, for each way the cut may leave them.
std::vector<std::vector<bool>> NameChoices(std::size_t pending)
{
    // For three pending changes the prefixes are 000, 100, 110 and 111, and the second loop adds
    // 011 and 101. Leaving out the last change would repeat the prefix 110, so that loop stops
    // before it.
    std::vector<std::vector<bool>> choices;
    for (std::size_t prefix = 0; prefix <= pending; ++prefix) {
        std::vector<bool> on(pending, false);
        std::fill(on.begin(), on.begin() + std::ptrdiff_t(prefix), true);
        choices.push_back(std::move(on));
    }
    for (std::size_t left = 0; pending >= 2 && left + 1 < pending; ++left) {
        std::vector<bool> on(pending, true);
        on[left] = false;
        choices.push_back(std::move(on));
    }
    return choices;
}

} // namespace

TLiveFolder::TLiveFolder(const TFileCallLog& log)
    : FNames(log.Names)
    , FDirectories(log.Directories)
    , FContents(log.Contents)
{
}

void TLiveFolder::Apply(const TFileCall& call)
{
    // Calls can bring nodes that were not in the snapshot. Calls on directories carry node -1 and
    // need no content.
    if (call.Node >= 0 && std::size_t(call.Node) >= FContents.size())
        FContents.resize(std::size_t(call.Node) + 1);
    if (ChangesNames(call))
        ApplyName(FNames, FDirectories, call);
    else if (ChangesData(call))
        ApplyData(FContents[std::size_t(call.Node)], call);
}

std::vector<std::string> TLiveFolder::NamesOf(int node) const
{
    std::vector<std::string> names;
    for (const auto& [name, its] : FNames)
        if (its == node)
            names.push_back(name);
    return names;
}

TFolderState TLiveFolder::State() const
{
    // Only nodes that still have a name are gathered; a file that was unlinked but is still open
    // is no part of the folder's state.
    std::map<int, std::string> contents;
    for (const auto& [name, node] : FNames)
        contents[node] = FContents[std::size_t(node)];
    return StateOf(FNames, FDirectories, contents);
}

std::vector<TFolderState> CutStates(const TFileCallLog& log, std::size_t calls)
{
    // A change to a name is on the disk once its folder was synced after it.
    std::vector<std::size_t> forced;
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < calls; ++i) {
        if (!ChangesNames(log.Calls[i]))
            continue;
        const std::string folder = FolderOfName(log.Calls[i].Path);
        const bool synced =
            std::any_of(log.Calls.begin() + std::ptrdiff_t(i) + 1, log.Calls.begin() + std::ptrdiff_t(calls),
                [&folder](const TFileCall& call) { return call.Kind == TKind::SyncDirectory && call.Path == folder; });
        (synced ? forced : pending).push_back(i);
    }

    std::map<int, std::vector<std::string>> contentChoices;
    std::vector<TFolderState> states;
    for (const std::vector<bool>& on : NameChoices(pending.size())) {
        std::vector<std::size_t> applied = forced;
        for (std::size_t p = 0; p < pending.size(); ++p)
            if (on[p])
                applied.push_back(pending[p]);
        // Back into call order, since a later change to a name must win over an earlier one,
        // whichever of the two lists it came from.
        std::sort(applied.begin(), applied.end());
        std::map<std::string, int> names = log.Names;
        std::set<std::string> directories = log.Directories;
        for (const std::size_t i : applied)
            ApplyName(names, directories, log.Calls[i]);

        // Each node once, so that two names linked to one file get the same content in a state.
        std::vector<int> nodes;
        for (const auto& [name, node] : names)
            if (std::find(nodes.begin(), nodes.end(), node) == nodes.end())
                nodes.push_back(node);
        std::size_t combinations = 1;
        for (const int node : nodes) {
            if (!contentChoices.contains(node))
                contentChoices[node] = ContentChoices(log, node, calls);
            // Capping at one past the limit after each factor keeps the product from overflowing
            // while still showing that there are too many.
            combinations = std::min(combinations * contentChoices[node].size(), MostCombinations + 1);
        }
        const auto add = [&](const std::map<int, std::size_t>& choice) {
            std::map<int, std::string> contents;
            for (const int node : nodes)
                contents[node] = contentChoices[node][choice.contains(node) ? choice.at(node) : 0];
            states.push_back(StateOf(names, directories, contents));
        };
        if (combinations <= MostCombinations) {
            std::map<int, std::size_t> choice;
            // Reads n as a number with one digit per node, the digit's base being that node's
            // count of choices. With 2 and 3 choices, n = 5 gives 5 % 2 = 1 for the first node and
            // then 2 % 3 = 2 for the second.
            for (std::size_t n = 0; n < combinations; ++n) {
                std::size_t rest = n;
                for (const int node : nodes) {
                    choice[node] = rest % contentChoices[node].size();
                    rest /= contentChoices[node].size();
                }
                add(choice);
            }
        } else {
            // The cost is now the sum of the choices and not their product: two files with 20
            // choices each give 40 states instead of 400. A node missing from the choice takes
            // index 0 in add.
            for (const int node : nodes)
                for (std::size_t c = 0; c < contentChoices[node].size(); ++c)
                    add({{node, c}});
        }
    }
    // Different choices can end in the same state, for example when a lost mkdir hides the files
    // that differed; sorting brings equal states together for unique.
    std::sort(states.begin(), states.end());
    states.erase(std::unique(states.begin(), states.end()), states.end());
    return states;
}

void Materialize(const TFolderState& state, const std::filesystem::path& directory)
{
    // Folders come first, because opening an ofstream does not create the folders in its path.
    for (const std::string& folder : state.Directories)
        std::filesystem::create_directories(directory / folder);
    for (const auto& [name, content] : state.Files)
        std::ofstream(directory / name, std::ios::binary).write(content.data(), std::streamsize(content.size()));
}

} // namespace brusvel::test
