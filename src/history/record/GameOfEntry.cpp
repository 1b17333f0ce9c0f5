/*
 * Matches a results entry to a game by its rows, points and name.
 */
#include "history/record/GameOfEntry.h"

namespace brusvel {

bool IsGameOfEntry(const TRecFileResult& entry, const TGameRecord& game)
{
    return entry.Rows == game.Rows && entry.Balls == game.Points && game.Name && *game.Name == entry.Name;
}

} // namespace brusvel
