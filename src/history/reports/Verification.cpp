#include "history/reports/Verification.h"

#include "game/WindowlessGlass.h"
#include "history/record/GameOfEntry.h"
#include "history/record/Replayer.h"

#include <optional>

namespace brusvel {

namespace {

// Replays the games that entries point to on a glass that paints nothing, each at most once, remembering what it
// gave: several entries may stand for one game, and one entry for several.
class TReplayCheck {
public:
    explicit TReplayCheck(const std::vector<TGameRecord>& games) : FGames(games), FMatches(games.size()) {}

    // None when the game cannot be the entry's or has no replay; otherwise whether its replay comes out exactly.
    std::optional<bool> Confirms(const TRecFileResult& entry, std::size_t index)
    {
        const TGameRecord& game = FGames[index];
        if (!game.Replay || !IsGameOfEntry(entry, game))
            return std::nullopt;
        if (!FMatches[index])
            FMatches[index] = ReplayGame(FWindowless.Glass, game).Matches;
        return *FMatches[index];
    }

private:
    const std::vector<TGameRecord>& FGames;
    TWindowlessGlass FWindowless;
    std::vector<std::optional<bool>> FMatches;
};

TVerdict Verify(const TRecFileResult& entry, std::size_t games, TReplayCheck& check)
{
    bool replayed = false;
    for (std::size_t i = 0; i < games; ++i) {
        const std::optional<bool> confirms = check.Confirms(entry, i);
        if (confirms == true)
            return TVerdict::Confirmed;
        replayed = replayed || confirms;
    }
    return replayed ? TVerdict::Mismatch : TVerdict::NoRecord;
}

// Calls each(kind, place, entry) for every used entry of both tables, the rows table first.
template <typename TEach>
void ForEachEntry(const TResultsTable& byRows, const TResultsTable& byBalls, TEach each)
{
    for (const auto& [kind, table] : {std::pair<TTableKind, const TResultsTable&>{TTableKind::ByRows, byRows},
             std::pair<TTableKind, const TResultsTable&>{TTableKind::ByBalls, byBalls}})
        for (std::int32_t place = 1; place <= table.UsedEntries(); ++place)
            each(kind, place, table[place]);
}

} // namespace

std::vector<TVerifiedEntry> VerifyTables(
    const TResultsTable& byRows, const TResultsTable& byBalls, const std::vector<TGameRecord>& games)
{
    TReplayCheck check(games);
    std::vector<TVerifiedEntry> verified;
    ForEachEntry(byRows, byBalls, [&](TTableKind kind, std::int32_t place, const TRecFileResult& entry) {
        verified.push_back({kind, place, entry, Verify(entry, games.size(), check)});
    });
    return verified;
}

std::vector<bool> ConfirmedGames(
    const TResultsTable& byRows, const TResultsTable& byBalls, const std::vector<TGameRecord>& games)
{
    TReplayCheck check(games);
    std::vector<bool> confirmed(games.size());
    ForEachEntry(byRows, byBalls, [&](TTableKind, std::int32_t, const TRecFileResult& entry) {
        for (std::size_t i = 0; i < games.size(); ++i)
            if (!confirmed[i] && check.Confirms(entry, i) == true)
                confirmed[i] = true;
    });
    return confirmed;
}

} // namespace brusvel
