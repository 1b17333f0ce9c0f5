#include "results/FileResults.h"
#include "results/ResultsText.h"

namespace brusvel {

void TFileResults::Load()
{
    Clear();
    FMalformedFile.reset();
    std::optional<TWholeFile> file = ReadWholeFile(FilePath(), MaxFileSize);
    if (!file)
        return;
    if (file->TooLarge) {
        Dialogs.ShowMalformedFile();
        FMalformedFile = file->Identity;
    } else if (!LoadBytes(std::move(file->Bytes))) {
        FMalformedFile = file->Identity;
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
    if (FMalformedFile)
        keep = TKeepOldFile{*FMalformedFile, DamagedFilePath()};
    ReplaceWholeFile(FilePath(), SaveBytes(), keep);
    FMalformedFile.reset();
}

std::string TFileResults::SaveBytes() const
{
    std::string bytes = WriteResultsText(ByRows, ByBalls);
    ScrambleWhole(bytes);
    return bytes;
}

} // namespace brusvel
