#include "game/Glass.h"
#include "platform/SaveTemporary.h"
#include "platform/WholeFile.h"
#include "results/FileResults.h"

namespace brusvel {

namespace {

bool Ranks(const TFileResults& fileResults, const TRecFileResult& result)
{
    return fileResults.PlaceByRows(result) != 0 || fileResults.PlaceByBalls(result) != 0;
}

} // namespace

// Each game's flow starts from the file, not from whatever the tables held before.
void TGlass::RecordResult(TFileResults& fileResults)
{
    fileResults.Load();
    TRecFileResult result{CountRow, Balls, {}};
    if (!Ranks(fileResults, result))
        return;
    if (!fileResults.Dialogs.EditName(result.Name))
        return;
    {
        // Another copy of the game may have saved while the name window stood open. The result goes into what the
        // file holds now, and no other save comes between this read and this save; the player has heard of a
        // malformed file once already.
        const std::filesystem::path directory = fileResults.FilePath().parent_path();
        (void)CreatePrivateDirectories(directory);
        const TSaveDirectoryLock lock(directory);
        fileResults.LoadSilently();
        if (Ranks(fileResults, result)) {
            fileResults.InsertByRows(result);
            fileResults.InsertByBalls(result);
            fileResults.Save(lock);
        }
    }
    fileResults.ShowTable();
}

} // namespace brusvel
