/*
 * Moves the two results tables between memory and the scrambled file on disk. A load reads the
 * file whole, unscrambles and parses it, and notes in FFileToKeep the identity of a file it could
 * not use. The next save passes that identity to the keep policy, so that file is moved aside
 * rather than overwritten. File access errors are rethrown as phrases that name the path.
 */
#include "results/ResultsFile.h"

#include "platform/Phrase.h"
#include "results/ResultsText.h"

#include <stdexcept>

namespace brusvel {

TKeepPolicy::TKeepPolicy(bool keepsAny, std::optional<TFileIdentity> only, const char* suffix)
    : FKeepsAny(keepsAny)
    , FOnly(std::move(only))
    , FSuffix(suffix)
{
}

TKeepPolicy TKeepPolicy::Damaged(const std::optional<TFileIdentity>& found)
{
    return {false, found, DamagedFileSuffix};
}

TKeepPolicy TKeepPolicy::Replaced()
{
    return {true, std::nullopt, ".bak"};
}

std::filesystem::path TKeepPolicy::KeptPath(const std::filesystem::path& path) const
{
    std::filesystem::path kept = path;
    // Appends to the whole name, so results.bxr becomes results.bxr.bak and keeps its own
    // extension.
    kept += FSuffix;
    return kept;
}

std::optional<TKeepOldFile> TKeepPolicy::For(const std::filesystem::path& path) const
{
    // Both are tested because Replaced() leaves FOnly empty and still keeps whatever file is
    // there.
    if (!FKeepsAny && !FOnly)
        return std::nullopt;
    return TKeepOldFile{FOnly, KeptPath(path)};
}

TWholeFile ReadResultsFile(const std::filesystem::path& path, std::size_t limit)
{
    try {
        return ReadWholeFile(path, limit);
    } catch (const EFileAccessError& error) {
        throw EPhraseError({BRUSVEL_PHRASE("ResultsFile", "Не удалось прочитать файл результатов %1: %2"),
            {TPhrase::AsIs(error.Path.string()), error.Reason}});
    }
}

std::optional<std::filesystem::path> SaveResultsFile(const TFileResults& store, const std::filesystem::path& path,
    const TKeepPolicy& keep, const TSaveDirectoryLock* heldLock)
{
    const std::optional<TKeepOldFile> old = keep.For(path);
    try {
        // A true result leads to old->As, so it must only come when old holds a value.
        if (ReplaceWholeFile(path, store.SaveBytes(), old, heldLock))
            return old->As;
        return std::nullopt;
    } catch (const EFileAccessError& error) {
        throw EPhraseError({BRUSVEL_PHRASE("ResultsFile", "Не удалось сохранить результаты в файл %1: %2"),
            {TPhrase::AsIs(error.Path.string()), error.Reason}});
    }
}

void TFileResults::Load()
{
    LoadFile(false);
}

void TFileResults::LoadSilently()
{
    LoadFile(true);
}

void TFileResults::LoadFile(bool silent)
{
    // Emptied before the read, so a read that throws leaves no earlier results and no stale
    // identity behind.
    Clear();
    FFileToKeep.reset();
    TWholeFile file = ReadResultsFile(FilePath());
    switch (file.State) {
    case TFileState::Present:
        if (!LoadBytes(std::move(file.Bytes), silent))
            FFileToKeep = file.Identity;
        break;
    case TFileState::TooLarge:
        if (!silent)
            Dialogs.ShowMalformedFile();
        FFileToKeep = file.Identity;
        break;
    // A file that is there but could not be read stays silent, as one that cannot be opened always has; it may
    // still hold every result, so a save moves it aside rather than over it.
    case TFileState::Unreadable: FFileToKeep = file.Identity; break;
    case TFileState::Missing:
    case TFileState::NotRegular: break;
    }
}

bool TFileResults::LoadBytes(std::string bytes, bool silent)
{
    Clear();
    // The scrambling is an XOR, so the call that scrambles for a save also unscrambles here.
    ScrambleWhole(bytes);
    if (!ReadResultsText(bytes, ByRows, ByBalls))
        return true;
    if (!silent)
        Dialogs.ShowMalformedFile();
    // The parser fills the tables as it goes; this drops the records read before the error.
    Clear();
    return false;
}

void TFileResults::Save()
{
    SaveResultsFile(*this, FilePath(), TKeepPolicy::Damaged(FFileToKeep));
    // Reached only when the save did not throw, so a retry after a failure still moves the damaged
    // file aside.
    FFileToKeep.reset();
}

void TFileResults::Save(const TSaveDirectoryLock& heldLock)
{
    SaveResultsFile(*this, FilePath(), TKeepPolicy::Damaged(FFileToKeep), &heldLock);
    FFileToKeep.reset();
}

std::string TFileResults::SaveBytes() const
{
    std::string bytes = WriteResultsText(ByRows, ByBalls);
    ScrambleWhole(bytes);
    return bytes;
}

} // namespace brusvel
