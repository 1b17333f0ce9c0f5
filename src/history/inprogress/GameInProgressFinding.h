#pragma once

#include "history/record/GameRecord.h"
#include "platform/Phrase.h"

#include <filesystem>
#include <vector>

namespace brusvel {

// What the finding of games in progress did.
struct TFoundGames {
    // The games whose program was gone, now in the history as interrupted, in the order found.
    std::vector<TGameRecord> Interrupted;
    // A damaged or foreign file, kept aside as name.bad; or a history that could not take a game (which then stays
    // for the next start). One sentence each.
    std::vector<TPhrase> Problems;
};

// Whether a file of a game in progress in the history file's folder holds the game, whoever holds the file: a copy
// of the game that plays it, or a finder that is putting it into the history.
bool HoldsGameInProgress(const std::filesystem::path& historyFile, TGameKey game);

// Every game in progress in the history file's folder whose program is gone becomes a game of the history ended
// TGameEnd::Interrupted, with its replay up to its last kept event and its counters as they stood, found by
// replaying it through the rules; its file then goes. A game that a program continued and died with takes the place
// of the history's earlier line of it. Exactly once, also when two programs find at the same time or one is killed
// while it finds. Never throws for a file it finds, never waits on one that is still played. The claims on continuing
// a game that programs which died left behind go too (GameContinuation.h).
TFoundGames FindGamesInProgress(const std::filesystem::path& historyFile);

} // namespace brusvel
