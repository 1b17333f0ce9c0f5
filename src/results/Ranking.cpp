#include "results/Ranking.h"

namespace brusvel {

bool RanksAboveByRows(const TRecFileResult& a, const TRecFileResult& b)
{
    return a.Rows > b.Rows || (a.Rows == b.Rows && a.Balls > b.Balls);
}

bool RanksAboveByBalls(const TRecFileResult& a, const TRecFileResult& b)
{
    return a.Balls > b.Balls || (a.Balls == b.Balls && a.Rows > b.Rows);
}

namespace {

// The first entry that the result ranks above, so that a result goes below every entry equal to it.
std::int32_t Place(const TResultsTable& table, const TRecFileResult& result,
    bool (*ranksAbove)(const TRecFileResult&, const TRecFileResult&))
{
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number)
        if (ranksAbove(result, table[number]))
            return number;
    return 0;
}

void Insert(TResultsTable& table, TRecFileResult result, std::int32_t place)
{
    if (place == 0)
        return;
    for (std::int32_t number = TResultsTable::Size - 1; number >= place; --number)
        table[number + 1] = table[number];
    table[place] = std::move(result);
}

} // namespace

std::int32_t TFileResults::PlaceByRows(const TRecFileResult& result) const
{
    return Place(ByRows, result, RanksAboveByRows);
}

std::int32_t TFileResults::PlaceByBalls(const TRecFileResult& result) const
{
    return Place(ByBalls, result, RanksAboveByBalls);
}

// The result is copied first: it may be an entry of the very table that is about to shift.
void TFileResults::InsertByRows(const TRecFileResult& result)
{
    TRecFileResult copy = result;
    const std::int32_t place = PlaceByRows(copy);
    Insert(ByRows, std::move(copy), place);
}

void TFileResults::InsertByBalls(const TRecFileResult& result)
{
    TRecFileResult copy = result;
    const std::int32_t place = PlaceByBalls(copy);
    Insert(ByBalls, std::move(copy), place);
}

} // namespace brusvel
