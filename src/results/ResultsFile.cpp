#include "results/FileResults.h"
#include "results/ResultsText.h"

namespace brusvel {

void TFileResults::Load()
{
    Clear();
    FFileToKeep.reset();
    TWholeFile file = ReadWholeFile(FilePath(), MaxFileSize);
    switch (file.State) {
    case TFileState::Present:
        if (!LoadBytes(std::move(file.Bytes)))
            FFileToKeep = file.Identity;
        break;
    case TFileState::TooLarge:
        Dialogs.ShowMalformedFile();
        FFileToKeep = file.Identity;
        break;
    // A file that is there but could not be read stays silent, as one that cannot be opened always has; it may
    // still hold every result, so a save moves it aside rather than over it.
    case TFileState::Unreadable:
        FFileToKeep = file.Identity;
        break;
    case TFileState::Missing:
    case TFileState::NotRegular:
        break;
    }
}

bool TFileResults::LoadBytes(std::string bytes)
{
    Clear();
    ScrambleWhole(bytes);
    if (!ReadResultsText(bytes, ByRows, ByBalls))
        return true;
    Dialogs.ShowMalformedFile();
    Clear();
    return false;
}

void TFileResults::Save()
{
    std::optional<TKeepOldFile> keep;
    if (FFileToKeep)
        keep = TKeepOldFile{*FFileToKeep, DamagedFilePath()};
    ReplaceWholeFile(FilePath(), SaveBytes(), keep);
    FFileToKeep.reset();
}

std::string TFileResults::SaveBytes() const
{
    std::string bytes = WriteResultsText(ByRows, ByBalls);
    ScrambleWhole(bytes);
    return bytes;
}

} // namespace brusvel
