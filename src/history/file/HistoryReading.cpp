#include "history/file/HistoryReading.h"

#include <map>
#include <set>
#include <utility>
#include <variant>

namespace brusvel {

namespace {

// The games read so far, found by their seed and start. A naming line almost always follows its game at once, so
// the older games are indexed only once a name or a declining for one of them turns up, and each of them once, which
// keeps reading linear however the lines are ordered. Only the games that may be continued are indexed as they come:
// a later line of one of them takes its place.
class TKeptGames {
public:
    explicit TKeptGames(std::vector<TGameRecord>& games) : FGames(games) {}

    void Add(TGameRecord game)
    {
        const TGameKey key = KeyOf(game);
        if (const auto earlier = FContinuable.find(key); earlier != FContinuable.end()) {
            FReplaced.push_back(earlier->second);
            FContinuable.erase(earlier);
        }
        if (game.End == TGameEnd::Closed || game.End == TGameEnd::Interrupted)
            FContinuable.emplace(key, FGames.size());
        FGames.push_back(std::move(game));
    }

    // The last game read with the key: a game that a later line replaced never is.
    TGameRecord* Find(TGameKey key)
    {
        if (!FGames.empty() && KeyOf(FGames.back()) == key)
            return &FGames.back();
        for (; FIndexed < FGames.size(); ++FIndexed)
            FIndex[KeyOf(FGames[FIndexed])] = FIndexed;
        const auto found = FIndex.find(key);
        return found == FIndex.end() ? nullptr : &FGames[found->second];
    }

    // Leaves out the games that later lines replaced.
    void DropReplaced()
    {
        if (FReplaced.empty())
            return;
        std::vector<bool> replaced(FGames.size());
        for (const std::size_t index : FReplaced)
            replaced[index] = true;
        // A game moved onto itself would come out empty: the games before the first replaced one stay where they are.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < FGames.size(); ++index) {
            if (replaced[index])
                continue;
            if (kept != index)
                FGames[kept] = std::move(FGames[index]);
            ++kept;
        }
        FGames.resize(kept);
    }

private:
    std::vector<TGameRecord>& FGames;
    std::size_t FIndexed = 0;
    std::map<TGameKey, std::size_t> FIndex;
    std::map<TGameKey, std::size_t> FContinuable;
    std::vector<std::size_t> FReplaced;
};

} // namespace

THistory ParseHistory(std::string_view bytes)
{
    THistory history;
    TKeptGames kept(history.Games);
    // The games declined since their last line.
    std::set<TGameKey> declined;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            break;
        THistoryEntry entry = ParseHistoryEntry(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        if (auto* game = std::get_if<TGameRecord>(&entry)) {
            declined.erase(KeyOf(*game));
            kept.Add(std::move(*game));
        } else if (auto* naming = std::get_if<TGameNaming>(&entry)) {
            // The name of a game that the bound has dropped, or whose line never reached the file, names nothing.
            if (TGameRecord* named = kept.Find(KeyOf(*naming)))
                named->Name = std::move(naming->Name);
        } else if (const auto* declining = std::get_if<TGameDeclining>(&entry)) {
            if (kept.Find(declining->Game))
                declined.insert(declining->Game);
        } else if (std::holds_alternative<TUnreadableLine>(entry)) {
            ++history.SkippedLines;
        }
        // A blank line holds no game, and a rewrite loses nothing by leaving it out.
    }
    history.LastGameDeclined = !history.Games.empty() && declined.contains(KeyOf(history.Games.back()));
    kept.DropReplaced();
    return history;
}

} // namespace brusvel
