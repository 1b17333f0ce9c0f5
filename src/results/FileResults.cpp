#include "results/FileResults.h"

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

TFileResults::TFileResults(std::filesystem::path directory, IResultsDialogs& dialogs)
    : Dialogs(dialogs)
    , FDirectory(std::move(directory))
{
}

void TFileResults::Clear()
{
    ByRows = TResultsTable();
    ByBalls = TResultsTable();
}

int TFileResults::ShowTable()
{
    return Dialogs.ShowTable(*this);
}

std::filesystem::path TFileResults::FilePath() const
{
    return FDirectory / "results.bxr";
}

std::filesystem::path TFileResults::DamagedFilePath() const
{
    return FDirectory / "results.bxr.bad";
}

} // namespace brusvel
