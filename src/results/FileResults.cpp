/*
 * Holds the two result tables in memory and derives the paths of the results file and its kept
 * damaged copy. Table entries are numbered from 1, while the array behind them starts at 0.
 */
#include "results/FileResults.h"

#include "platform/FileLocations.h"
#include "results/ResultsFile.h"

#include <cassert>

namespace brusvel {

TRecFileResult& TResultsTable::operator[](std::int32_t number)
{
    assert(number >= 1 && number <= Size);
    return FEntries[std::size_t(number - 1)];
}

const TRecFileResult& TResultsTable::operator[](std::int32_t number) const
{
    assert(number >= 1 && number <= Size);
    return FEntries[std::size_t(number - 1)];
}

std::int32_t TResultsTable::UsedEntries() const
{
    std::int32_t count = 0;
    // The bound is tested first, so a full table ends at 20 without reading entry 21.
    while (count < Size && !(*this)[count + 1].IsEmpty())
        ++count;
    return count;
}

TFileResults::TFileResults(std::filesystem::path directory, IResultsDialogs& dialogs)
    : Dialogs(dialogs)
    , FDirectory(std::move(directory))
{
}

void TFileResults::Clear()
{
    // FFileToKeep is left alone, so emptying the tables does not forget a damaged file.
    ByRows = TResultsTable();
    ByBalls = TResultsTable();
}

int TFileResults::ShowTable()
{
    return Dialogs.ShowTable(*this);
}

std::filesystem::path TFileResults::FilePath() const
{
    return ResultsFilePath(FDirectory);
}

std::filesystem::path TFileResults::DamagedFilePath() const
{
    return TKeepPolicy::Damaged(FFileToKeep).KeptPath(FilePath());
}

} // namespace brusvel
