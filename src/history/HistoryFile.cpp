#include "history/HistoryFile.h"

#include "history/EntryGame.h"
#include "history/HistoryBound.h"
#include "platform/Descriptor.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"
#include "results/FileResults.h"
#include "results/ResultsLocation.h"
#include "results/SilentTables.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {


[[noreturn]] void AppendFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError({BRUSVEL_PHRASE("HistoryFile", "Не удалось добавить партию в историю в файле %1: %2"),
                        {TPhrase::AsIs(path.string()), std::move(reason)}});
}

[[noreturn]] void NameFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError({BRUSVEL_PHRASE("HistoryFile", "Не удалось записать имя в историю партий в файле %1: %2"),
                        {TPhrase::AsIs(path.string()), std::move(reason)}});
}

[[noreturn]] void BoundFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError(
        {BRUSVEL_PHRASE("HistoryFile", "Партия добавлена в историю, но не удалось сократить файл %1: %2"),
         {TPhrase::AsIs(path.string()), std::move(reason)}});
}

bool IsOtherThanRegular(const std::filesystem::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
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
        return std::any_of(entries.begin(), entries.end(), [&game](const TRecFileResult& entry) {
            return IsGameOfEntry(entry, game);
        });
    };
}

using TAppendFailed = void (*)(const std::filesystem::path& path, TPhrase reason);

// Opens the history to append to it, creating it, and fills status. Opening a FIFO or a device could wait or do
// something of its own, so only a regular file is opened at all, and the open file is checked again.
TDescriptor OpenToAppend(const std::filesystem::path& path, struct stat& status, TAppendFailed failed)
{
    if (IsOtherThanRegular(path))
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
    return file;
}

// Writes line at the end of the open file, flushed to the disk, and closes it; returns the bytes written.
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

// A writer that could not lock the folder at all appends all the same, and its line may have reached the old file
// after the rewrite read it: such lines go on at the end of the new file rather than away with the old one.
void CarryOverLateLines(const std::filesystem::path& path, const TDescriptor& old, const TWholeFile& read)
{
    struct stat status {};
    if (!old.IsOpen() || ::fstat(old.Get(), &status) != 0 || !read.Identity ||
        status.st_dev != read.Identity->Device || status.st_ino != read.Identity->Inode ||
        std::size_t(status.st_size) <= read.Bytes.size())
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

// Rewrites the file under the bound when it has passed it, under the lock that the append holds.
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
    const auto replays = std::size_t(std::count_if(history.Games.begin(), history.Games.end(),
                                                   [](const TGameRecord& game) { return game.Replay.has_value(); }));
    if (!tooLarge && replays <= maxReplays)
        return;
    const std::optional<TStandsInTables> standing = GamesInTables(path.parent_path());
    if (!standing && !tooLarge)
        return;
    const std::string bytes = BoundedHistory(std::move(history.Games),
                                             standing ? *standing : [](const TGameRecord&) { return true; }, limits);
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

} // namespace

std::filesystem::path HistoryFilePath(const std::filesystem::path& resultsDirectory)
{
    return resultsDirectory / HistoryFileName;
}

std::filesystem::path ProgramHistoryFilePath()
{
    return HistoryFilePath(ProgramResultsDirectory());
}

std::filesystem::path DamagedHistoryPath(const std::filesystem::path& path)
{
    std::filesystem::path kept = path;
    kept += DamagedFileSuffix;
    return kept;
}

THistoryFile ReadHistoryFile(const std::filesystem::path& path)
{
    TWholeFile whole;
    try {
        whole = ReadWholeFile(path, HistoryReadLimit);
    } catch (const EFileAccessError& error) {
        throw EPhraseError({BRUSVEL_PHRASE("HistoryFile", "Не удалось прочитать историю партий из файла %1: %2"),
                            {TPhrase::AsIs(error.Path.string()), error.Reason}});
    }
    THistoryFile file;
    file.State = whole.State;
    file.Error = whole.Error;
    if (whole.State == TFileState::Present)
        file.History = ParseHistory(whole.Bytes);
    return file;
}

void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record)
{
    AppendToHistory(path, record, THistoryLimits{});
}

void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record, const THistoryLimits& limits)
{
    const std::string line = HistoryLine(record);
    if (const int error = CreatePrivateDirectories(path.parent_path()); error != 0)
        AppendFailed(path, SystemErrorPhrase(error));
    const TSaveDirectoryLock lock(path.parent_path());

    struct stat status {};
    TDescriptor file = OpenToAppend(path, status, AppendFailed);

    if (std::size_t(status.st_size) > limits.ReadLimit()) {
        // Nothing the game wrote: the file goes aside whole, and the history starts again with this game.
        file.Close();
        try {
            ReplaceWholeFile(path, line, TKeepOldFile{TFileIdentity::Of(status), DamagedHistoryPath(path)}, &lock);
        } catch (const EFileAccessError& error) {
            AppendFailed(path, error.Reason);
        }
        return;
    }

    const std::size_t appended = WriteAtEnd(path, file, status, line, AppendFailed);

    // Where the folder cannot be locked another copy may be appending, and a rewrite would lose its game.
    if (lock.Held())
        KeepWithinBound(path, appended, limits, lock);
}

void AppendNameToHistory(const std::filesystem::path& path, const TGameNaming& naming)
{
    const std::string line = NamingLine(naming);
    if (const int error = CreatePrivateDirectories(path.parent_path()); error != 0)
        NameFailed(path, SystemErrorPhrase(error));
    const TSaveDirectoryLock lock(path.parent_path());
    struct stat status {};
    TDescriptor file = OpenToAppend(path, status, NameFailed);
    WriteAtEnd(path, file, status, line, NameFailed);
}

} // namespace brusvel
