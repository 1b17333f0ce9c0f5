#include "history/file/HistoryRewrite.h"

#include "history/file/HistoryAppend.h"
#include "history/file/HistoryBound.h"
#include "history/record/GameOfEntry.h"
#include "platform/Descriptor.h"
#include "platform/SystemError.h"
#include "results/SilentTables.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

[[noreturn]] void BoundFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError(
        {BRUSVEL_PHRASE("HistoryFile", "Партия добавлена в историю, но не удалось сократить файл %1: %2"),
            {TPhrase::AsIs(path.string()), std::move(reason)}});
}

// The games that stand in either table of the results beside the history, or none when the results could not be
// read at all: then every replay may still be one of theirs.
std::optional<TStandsInTables> GamesInTables(const std::filesystem::path& directory)
{
    const std::optional<TResultsTables> tables = ReadTablesSilently(directory);
    if (!tables)
        return std::nullopt;
    std::vector<TRecFileResult> entries;
    for (const TResultsTable* table : {&tables->ByRows, &tables->ByBalls})
        for (std::int32_t number = 1; number <= table->UsedEntries(); ++number)
            entries.push_back((*table)[number]);
    return [entries](const TGameRecord& game) {
        return std::any_of(entries.begin(), entries.end(),
            [&game](const TRecFileResult& entry) { return IsGameOfEntry(entry, game); });
    };
}

// A writer that could not lock the folder at all appends all the same, and its line may have reached the old file
// after the rewrite read it: such lines go on at the end of the new file rather than away with the old one.
void CarryOverLateLines(const std::filesystem::path& path, const TDescriptor& old, const TWholeFile& read)
{
    struct stat status {};
    if (!old.IsOpen() || ::fstat(old.Get(), &status) != 0 || !read.Identity || status.st_dev != read.Identity->Device ||
        status.st_ino != read.Identity->Inode || std::size_t(status.st_size) <= read.Bytes.size())
        return;
    std::string late(std::size_t(status.st_size) - read.Bytes.size(), '\0');
    if (::pread(old.Get(), late.data(), late.size(), off_t(read.Bytes.size())) != ssize_t(late.size()))
        AppendFailed(path, SystemErrorPhrase(errno));
    TDescriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (!file.IsOpen())
        AppendFailed(path, SystemErrorPhrase(errno));
    int error = WriteAll(file.Get(), late);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (error != 0)
        AppendFailed(path, SystemErrorPhrase(error));
}

} // namespace

void KeepWithinBound(const std::filesystem::path& path, std::size_t appended, const THistoryLimits& limits,
    const TSaveDirectoryLock& lock)
{
    // Held open across the rewrite, so that whatever reaches the old file after it was read can still be found.
    const TDescriptor old(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    TWholeFile whole;
    try {
        whole = ReadWholeFile(path, limits.ReadLimit() + appended);
    } catch (const EFileAccessError& error) {
        BoundFailed(path, error.Reason);
    }
    if (whole.State != TFileState::Present)
        return;
    const std::size_t maxReplays = limits.ReplaysKept + limits.ReplaysSlack;
    const bool tooLarge = whole.Bytes.size() > limits.MaxFileSize;
    // Counting lines is cheap, and there are no more replays than lines.
    if (!tooLarge && std::size_t(std::count(whole.Bytes.begin(), whole.Bytes.end(), '\n')) <= maxReplays)
        return;
    THistory history = ParseHistory(whole.Bytes);
    const auto replays = std::size_t(std::count_if(
        history.Games.begin(), history.Games.end(), [](const TGameRecord& game) { return game.Replay.has_value(); }));
    if (!tooLarge && replays <= maxReplays)
        return;
    const std::optional<TStandsInTables> standing = GamesInTables(path.parent_path());
    if (!standing && !tooLarge)
        return;
    const std::string bytes = BoundedHistory(
        std::move(history.Games), standing ? *standing : [](const TGameRecord&) { return true; }, limits);
    // A line that could not be read would be lost with the rewrite, so the old file stays beside the new one.
    const bool damaged = history.SkippedLines > 0 || whole.Bytes.back() != '\n';
    std::optional<TKeepOldFile> keep;
    if (damaged)
        keep = TKeepOldFile{whole.Identity, DamagedHistoryPath(path)};
    try {
        ReplaceWholeFile(path, bytes, keep, &lock);
    } catch (const EFileAccessError& error) {
        BoundFailed(path, error.Reason);
    }
    CarryOverLateLines(path, old, whole);
}

} // namespace brusvel
