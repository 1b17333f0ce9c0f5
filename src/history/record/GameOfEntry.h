#pragma once

#include "history/record/GameRecord.h"
#include "results/FileResults.h"

namespace brusvel {

// Whether an entry of the tables can be this game: the same rows and points, and the name the game's player
// entered. A game without a name never reached the name window, so it stands in no table, not even beside an
// entry whose name was left empty.
bool IsGameOfEntry(const TRecFileResult& entry, const TGameRecord& game);

} // namespace brusvel
