/*
 * Checks the entries of both results tables against recorded games by replaying them. Each used
 * entry is compared with the games in order until one that belongs to it replays correctly. Replay
 * results are kept by game index, so a game wanted by several entries is replayed once.
 */
#include "history/Verification.h"

#include "game/GameForm.h"
#include "game/Glass.h"
#include "history/EntryGame.h"
#include "history/Replayer.h"
#include "platform/Image.h"

#include <optional>

namespace brusvel {

namespace {

// Replays games on a glass that paints nothing, remembering what each gave.
class TReplayCheck {
public:
    explicit TReplayCheck(std::size_t games)
        : FMatches(games)
    {
    }

    bool Matches(std::size_t index, const TGameRecord& game)
    {
        // An empty slot means not replayed yet, which differs from a replay that failed. The index
        // must be the game's place in the list that sized FMatches.
        if (!FMatches[index])
            FMatches[index] = ReplayGame(FGlass, game).Matches;
        return *FMatches[index];
    }

private:
    TImage FImageGlass{0, 0};
    TImage FImageNext{0, 0};
    TGameForm FForm;
    // Declared after the images and the form because it is constructed from them.
    TGlass FGlass{FImageGlass, FImageNext, FForm};
    std::vector<std::optional<bool>> FMatches;
};

TVerdict Verify(const TRecFileResult& entry, const std::vector<TGameRecord>& games, TReplayCheck& check)
{
    bool replayed = false;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameRecord& game = games[i];
        if (!game.Replay || !IsGameOfEntry(entry, game))
            continue;
        if (check.Matches(i, game))
            return TVerdict::Confirmed;
        replayed = true;
    }
    // Mismatch needs at least one replay that failed; games without a replay leave the entry at
    // NoRecord.
    return replayed ? TVerdict::Mismatch : TVerdict::NoRecord;
}

} // namespace

std::vector<TVerifiedEntry> VerifyTables(const TResultsTable& byRows, const TResultsTable& byBalls,
                                         const std::vector<TGameRecord>& games)
{
    // Shared by both tables, so that a game listed in each is not replayed twice.
    TReplayCheck check(games.size());
    std::vector<TVerifiedEntry> verified;
    for (const auto& [kind, table] : {std::pair<TTableKind, const TResultsTable&>{TTableKind::ByRows, byRows},
                                      std::pair<TTableKind, const TResultsTable&>{TTableKind::ByBalls, byBalls}})
        for (std::int32_t place = 1; place <= table.UsedEntries(); ++place)
            verified.push_back({kind, place, table[place], Verify(table[place], games, check)});
    return verified;
}

} // namespace brusvel
