/*
 * Ties the history's lines to the disk: it names the file, reads it whole into a parsed history,
 * and adds games and marks at its end. Every addition makes the folder, takes its lock, opens the
 * file and writes one line, in that order. Only a game's append then looks at the size limits;
 * marks skip them.
 */
#include "history/file/HistoryFile.h"

#include "history/file/HistoryAppend.h"
#include "history/file/HistoryRewrite.h"
#include "platform/FileLocations.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"

#include <sys/stat.h>
#include <utility>

namespace brusvel {

namespace {

[[noreturn]] void NameFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError({BRUSVEL_PHRASE("HistoryFile", "Не удалось записать имя в историю партий в файле %1: %2"),
        {TPhrase::AsIs(path.string()), std::move(reason)}});
}

[[noreturn]] void DecliningFailed(const std::filesystem::path& path, TPhrase reason)
{
    throw EPhraseError(
        {BRUSVEL_PHRASE("HistoryFile", "Не удалось записать в историю партий в файле %1, что партию не продолжили: %2"),
            {TPhrase::AsIs(path.string()), std::move(reason)}});
}

// A line that marks a game already in the file goes at its end as a game does, without the bound's rewrite.
void AppendMark(const std::filesystem::path& path, const std::string& line, TAppendFailed failed)
{
    if (const int error = CreatePrivateDirectories(path.parent_path()); error != 0)
        failed(path, SystemErrorPhrase(error));
    // Declared before the descriptor, so it is let go after it. The look at the file's last byte
    // and the write after it thus fall within one turn.
    const TSaveDirectoryLock lock(path.parent_path());
    struct stat status {};
    TDescriptor file = OpenToAppend(path, status, failed);
    WriteAtEnd(path, file, status, line, failed);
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
    // += lengthens the file's name itself, where / would add a path component below it.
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
    // In any other state History stays empty, so a caller tells a missing file from one without
    // games by State.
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
    // Built before the disk is touched, so a failure in here leaves the file as it was.
    const std::string line = HistoryLine(record);
    if (const int error = CreatePrivateDirectories(path.parent_path()); error != 0)
        AppendFailed(path, SystemErrorPhrase(error));
    const TSaveDirectoryLock lock(path.parent_path());

    struct stat status {};
    TDescriptor file = OpenToAppend(path, status, AppendFailed);

    // The size is the one before this game's line. With the default limits ReadLimit is twice 64
    // MiB, so a file of exactly 128 MiB is still appended to.
    if (std::size_t(status.st_size) > limits.ReadLimit()) {
        // Nothing the game wrote: the file goes aside whole, and the history starts again with this game.
        file.Close();
        try {
            // The new file holds this game's line alone. The lock already taken is handed on, and
            // the identity comes from the file that was opened and measured above.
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
    AppendMark(path, NamingLine(naming), NameFailed);
}

void AppendDecliningToHistory(const std::filesystem::path& path, TGameKey game)
{
    AppendMark(path, DecliningLine(game), DecliningFailed);
}

} // namespace brusvel
