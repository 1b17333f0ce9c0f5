#include "history/inprogress/GameInProgressFinding.h"

#include "game/WindowlessGlass.h"
#include "history/file/HistoryFile.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressText.h"
#include "history/record/Replayer.h"
#include "platform/Descriptor.h"
#include "platform/OwnFile.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

// A game's events take a few bytes each: a file far larger than the history's own bound is none of ours.
constexpr std::size_t GameInProgressReadLimit = HistoryMaxFileSize;

// A game in progress whose program is gone, its file locked by this finder until the game is in the history.
struct TOrphanGame {
    std::filesystem::path Path;
    TDescriptor File;
    TGameRecord Record;
};

TPhrase PathPhrase(const std::filesystem::path& path)
{
    return TPhrase::AsIs(path.string());
}

// The game that the events give, played again through the rules: its counters as they stood at its last event.
// None when the rules answer otherwise than the events say.
std::optional<TGameRecord> InterruptedGame(TGameInProgressText&& text)
{
    TGameRecord game;
    game.StartUtcMs = text.StartUtcMs;
    game.Seed = text.Seed;
    game.End = TGameEnd::Interrupted;
    const std::vector<TGameEvent>& events = game.Replay.emplace(std::move(text.Events));

    TWindowlessGlass windowless;
    TGlass& glass = windowless.Glass;
    TReplayer replayer(glass, events, game.Seed);
    while (!replayer.AtEnd())
        replayer.Step();
    if (replayer.Diverged())
        return std::nullopt;
    game.Figures = replayer.Tally().Figures;
    game.KeyPresses = replayer.Tally().KeyPresses;
    game.Rows = glass.CountRow;
    game.Points = glass.Balls;
    game.DurationMs = events.back().TimeMs;
    // The pauses are what the game's times without them leave out; one still open when the program went ends
    // with its last event.
    game.PausedMs = game.DurationMs - ShowTimes(events, true).back();
    return game;
}

// Keeps a file that holds no game of ours aside under its name with .bad, as the results file's damaged copies
// are kept, so that nothing a person may want is lost and the next start does not meet it again.
TPhrase KeepAside(const std::filesystem::path& path)
{
    std::filesystem::path kept = path;
    kept += DamagedFileSuffix;
    if (::rename(path.c_str(), kept.c_str()) != 0)
        return TPhrase(BRUSVEL_PHRASE("GameInProgress",
                           "Файл %1 — не запись идущей партии или повреждён, и его не удалось отложить: %2."),
            {PathPhrase(path), SystemErrorPhrase(errno)});
    return TPhrase(
        BRUSVEL_PHRASE("GameInProgress", "Файл %1 — не запись идущей партии или повреждён; он отложен как %2."),
        {PathPhrase(path), PathPhrase(kept)});
}

// Looks at one file under a game in progress's name. A game whose program is gone joins games, locked; a file
// that holds no game goes; a damaged one goes aside. A file still locked belongs to a program that plays on. Returns
// whether the file went or went aside.
bool TakeFile(const std::filesystem::path& path, std::vector<TOrphanGame>& games, std::vector<TPhrase>& problems)
{
    struct stat status {};
    std::optional<TDescriptor> file = OpenRegularFile(path, O_RDONLY, 0, &status);
    if (!file || LockFile(file->Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    TWholeFile whole;
    try {
        whole = ReadWholeFile(path, GameInProgressReadLimit);
    } catch (const EFileAccessError& error) {
        problems.push_back(TPhrase(BRUSVEL_PHRASE("GameInProgress", "Файл идущей партии %1 не читается: %2."),
            {PathPhrase(path), error.Reason}));
        return false;
    }
    // Another finder may have dealt with the file between its opening here and the lock, and a new file may
    // have taken the name since.
    if (!whole.Identity || whole.Identity->Device != status.st_dev || whole.Identity->Inode != status.st_ino)
        return false;
    if (whole.State == TFileState::TooLarge) {
        problems.push_back(KeepAside(path));
        return true;
    }
    if (whole.State != TFileState::Present)
        return false;
    TGameInProgressText text = ParseGameInProgress(whole.Bytes);
    switch (text.Kind) {
    case TGameInProgressText::TKind::NoGame: ::unlink(path.c_str()); return true;
    case TGameInProgressText::TKind::Damaged: problems.push_back(KeepAside(path)); return true;
    case TGameInProgressText::TKind::Game: break;
    }
    std::optional<TGameRecord> game = InterruptedGame(std::move(text));
    if (!game) {
        problems.push_back(KeepAside(path));
        return true;
    }
    games.push_back({path, std::move(*file), std::move(*game)});
    return false;
}

// How many of a game's events the history keeps: all it has, when it dropped the game's replay.
using TKeptEvents = std::map<TGameKey, std::size_t>;

std::size_t EventsOf(const TGameRecord& game)
{
    return game.Replay ? game.Replay->size() : SIZE_MAX;
}

// The games of the history, by start and seed; none when it cannot be read, with the reason.
std::optional<TKeptEvents> GamesInHistory(const std::filesystem::path& historyFile, TPhrase& problem)
{
    THistoryFile read;
    try {
        read = ReadHistoryFile(historyFile);
    } catch (const EPhraseError& error) {
        problem = error.Phrase;
        return std::nullopt;
    }
    if (const std::optional<TPhrase> reason = FileStateReason(read.State, read.Error)) {
        problem = TPhrase(BRUSVEL_PHRASE("HistoryFile", "Не удалось прочитать историю партий из файла %1: %2"),
            {PathPhrase(historyFile), *reason});
        return std::nullopt;
    }
    TKeptEvents games;
    for (const TGameRecord& game : read.History.Games)
        games[KeyOf(game)] = EventsOf(game);
    return games;
}

TPhrase StaysPhrase(const TPhrase& failure, const std::filesystem::path& path)
{
    return TPhrase(BRUSVEL_PHRASE("GameInProgress", "%1. Прерванная партия осталась в файле %2 до следующего запуска."),
        {failure, PathPhrase(path)});
}

// The names of the files of games in progress in the folder, sorted, those kept aside left out. Every other name
// goes to other, when given.
std::vector<std::string> GameInProgressNames(
    const std::filesystem::path& directory, const std::function<void(std::string_view name)>& other = nullptr)
{
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(directory.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name.starts_with(GameInProgressPrefix) && !name.ends_with(DamagedFileSuffix))
                names.emplace_back(name);
            else if (other)
                other(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The game whose seed and start a file's first line gives; none for a file that is no regular one or whose first
// line is cut short or damaged. Read without the file's lock, which its program or a finder may hold: the first line
// never changes once written.
std::optional<TGameKey> GameOfFile(const std::filesystem::path& path)
{
    const std::optional<TDescriptor> file = OpenRegularFile(path, O_RDONLY);
    if (!file)
        return std::nullopt;
    // A header takes some seventy bytes at the most.
    char head[128];
    const ssize_t read = ::pread(file->Get(), head, sizeof head, 0);
    const std::string_view bytes(head, read > 0 ? std::size_t(read) : 0);
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    const TGameInProgressText text = ParseGameInProgress(bytes.substr(0, lineEnd + 1));
    if (text.Kind == TGameInProgressText::TKind::Damaged)
        return std::nullopt;
    return TGameKey{text.StartUtcMs, text.Seed};
}

} // namespace

bool HoldsGameInProgress(const std::filesystem::path& historyFile, TGameKey game)
{
    const std::filesystem::path directory = HistoryDirectory(historyFile);
    for (const std::string& name : GameInProgressNames(directory))
        if (GameOfFile(directory / name) == game)
            return true;
    return false;
}

TFoundGames FindGamesInProgress(const std::filesystem::path& historyFile)
{
    TFoundGames found;
    const std::filesystem::path directory = HistoryDirectory(historyFile);
    const std::vector<std::string> names = GameInProgressNames(directory, [&directory](std::string_view name) {
        if (name.starts_with(ContinueClaimPrefix))
            RemoveLeftClaim(directory / name);
    });
    std::vector<TOrphanGame> games;
    bool changed = false;
    for (const std::string& name : names)
        changed = TakeFile(directory / name, games, found.Problems) || changed;
    // What went or went aside goes from the disk too, so that the next start does not meet it again.
    if (games.empty()) {
        if (changed)
            SyncDirectory(directory);
        return found;
    }
    // Into the history in the order they were played.
    std::vector<std::size_t> order(games.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
        [&games](std::size_t a, std::size_t b) { return KeyOf(games[a].Record) < KeyOf(games[b].Record); });

    TPhrase historyProblem = TPhrase::AsIs({});
    std::optional<TKeptEvents> inHistory = GamesInHistory(historyFile, historyProblem);
    for (const std::size_t index : order) {
        const TOrphanGame& game = games[index];
        if (!inHistory) {
            found.Problems.push_back(StaysPhrase(historyProblem, game.Path));
            continue;
        }
        // A finder killed after its append and before the removal left the file of a game already kept, and a
        // program killed after keeping its game and before emptying the file likewise. A game continued since the
        // history kept it holds more events than the history has: its line takes the place of the earlier one.
        const auto kept = inHistory->find(KeyOf(game.Record));
        if (kept == inHistory->end() || kept->second < EventsOf(game.Record)) {
            try {
                AppendToHistory(historyFile, game.Record);
            } catch (const EPhraseError& error) {
                found.Problems.push_back(StaysPhrase(error.Phrase, game.Path));
                continue;
            } catch (const std::exception& error) {
                found.Problems.push_back(StaysPhrase(TPhrase::AsIs(error.what()), game.Path));
                continue;
            }
            (*inHistory)[KeyOf(game.Record)] = EventsOf(game.Record);
            found.Interrupted.push_back(game.Record);
        }
        // Removed while still locked, so that no other finder can take it between the append and the removal.
        ::unlink(game.Path.c_str());
    }
    SyncDirectory(directory);
    return found;
}

} // namespace brusvel
