#include "game/Glass.h"
#include "results/FileResults.h"

namespace brusvel {

// Each game's flow starts from the file, not from whatever the tables held before.
void TGlass::RecordResult(TFileResults& fileResults)
{
    fileResults.Load();
    TRecFileResult result{CountRow, Balls, {}};
    if (fileResults.PlaceByRows(result) == 0 && fileResults.PlaceByBalls(result) == 0)
        return;
    if (!fileResults.Dialogs.EditName(result.Name))
        return;
    fileResults.InsertByRows(result);
    fileResults.InsertByBalls(result);
    fileResults.Save();
    fileResults.ShowTable();
}

} // namespace brusvel
