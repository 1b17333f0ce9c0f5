// The game's own test of power cuts: each workload runs once with its file calls recorded, and then every folder
// that a cut between two of those calls could leave (CutStates.h) is laid down and read as the next start reads it.

#include "CutStates.h"
#include "FileCallLog.h"
#include "ResultsTestSupport.h"
#include "history/InProgressSupport.h"
#include "history/file/HistoryFile.h"
#include "history/file/HistoryLine.h"
#include "history/file/HistoryReading.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/inprogress/GameInProgressText.h"
#include "platform/WholeFile.h"
#include "results/ResultsFile.h"
#include "settings/SettingsFile.h"
#include "settings/TableKeyNames.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace brusvel::test {

namespace {

using TKind = TFileCall::TKind;

// How a watched file changes: replaced whole, so that it is always one of its versions, or added to at its end,
// so that it may also be a version followed by the start of what came next.
enum class TShape { Whole, Appended };

struct TWatchedFile {
    std::string Name;
    TShape Shape = TShape::Whole;
};

bool Matches(TShape shape, const std::string& content, const std::string& version)
{
    return shape == TShape::Whole ? content == version : content.starts_with(version);
}

std::set<TGameKey> GameKeysIn(const std::string& history)
{
    std::set<TGameKey> keys;
    for (const TGameRecord& game : ParseHistory(history).Games)
        keys.insert(KeyOf(game));
    return keys;
}

std::string Describe(const TFolderState& state)
{
    std::ostringstream text;
    for (const auto& [name, content] : state.Files)
        text << "  " << name << ": " << content.size() << " bytes\n";
    return text.str();
}

// What the run had put on the disk once a number of its calls had returned: for each watched file the oldest of its
// versions that it may still be, and for each game in progress the events that its file held at its last sync.
struct TPromise {
    std::map<std::string, std::size_t> Version;
    std::map<TGameKey, std::size_t> Events;

    auto operator<=>(const TPromise&) const = default;
};

class TPowerCutCheck {
public:
    TPowerCutCheck(TFileCallLog log, std::vector<TWatchedFile> watched, std::string history)
        : FLog(std::move(log))
        , FWatched(std::move(watched))
        , FHistory(std::move(history))
    {
        FindVersionsAndPromises();
    }

    // Lays down every folder a cut may leave and reads it as the next start would; returns how many it checked.
    std::size_t Run(const std::filesystem::path& scratch)
    {
        std::set<std::pair<TFolderState, TPromise>> checked;
        for (std::size_t calls = 0; calls <= FLog.Calls.size(); ++calls)
            for (TFolderState& state : CutStates(FLog, calls))
                if (checked.emplace(state, FPromises[calls]).second)
                    Check(state, calls, scratch / std::to_string(checked.size()));
        return checked.size();
    }

private:
    void FindVersionsAndPromises()
    {
        TLiveFolder live(FLog);
        TPromise promise;
        const TFolderState initial = live.State();
        for (const TWatchedFile& file : FWatched)
            if (const auto found = initial.Files.find(file.Name); found != initial.Files.end()) {
                FVersions[file.Name].push_back(found->second);
                promise.Version[file.Name] = 0;
            }
        for (const auto& [name, content] : initial.Files)
            PromiseGameInProgress(name, content, promise);
        FPromises.push_back(promise);

        for (const TFileCall& call : FLog.Calls) {
            live.Apply(call);
            const TFolderState now = live.State();
            for (const TWatchedFile& file : FWatched) {
                const auto found = now.Files.find(file.Name);
                if (found == now.Files.end())
                    continue;
                const std::vector<std::string> names =
                    call.Node >= 0 ? live.NamesOf(call.Node) : std::vector<std::string>{};
                const bool itsNode = std::find(names.begin(), names.end(), file.Name) != names.end();
                std::vector<std::string>& versions = FVersions[file.Name];
                const bool named =
                    (call.Kind == TKind::Rename || call.Kind == TKind::Link || call.Kind == TKind::Create) &&
                    call.Path == file.Name;
                if ((named || (call.Kind == TKind::SyncFile && itsNode)) &&
                    (versions.empty() || versions.back() != found->second))
                    versions.push_back(found->second);
                const bool itsFolder = call.Kind == TKind::SyncDirectory &&
                    call.Path ==
                        (std::filesystem::path(file.Name).parent_path().empty()
                                ? std::string(".")
                                : std::filesystem::path(file.Name).parent_path().string());
                if ((itsFolder || (call.Kind == TKind::SyncFile && itsNode)) && !versions.empty())
                    promise.Version[file.Name] = versions.size() - 1;
            }
            if (call.Kind == TKind::SyncFile)
                for (const std::string& name : live.NamesOf(call.Node))
                    PromiseGameInProgress(name, live.Content(call.Node), promise);
            FPromises.push_back(promise);
        }
    }

    static void PromiseGameInProgress(const std::string& name, const std::string& content, TPromise& promise)
    {
        if (!std::filesystem::path(name).filename().string().starts_with(GameInProgressPrefix))
            return;
        const TGameInProgressText text = ParseGameInProgress(content);
        if (text.Kind != TGameInProgressText::TKind::Game)
            return;
        std::size_t& events = promise.Events[{text.StartUtcMs, text.Seed}];
        events = std::max(events, text.Events.size());
    }

    void Check(const TFolderState& state, std::size_t calls, const std::filesystem::path& directory)
    {
        const TPromise& promise = FPromises[calls];
        const std::string where = "after " + std::to_string(calls) + " of " + std::to_string(FLog.Calls.size()) +
            " calls, the folder holding\n" + Describe(state);
        for (const TWatchedFile& file : FWatched) {
            const auto found = state.Files.find(file.Name);
            const auto promised = promise.Version.find(file.Name);
            if (found == state.Files.end()) {
                EXPECT_EQ(promised, promise.Version.end()) << file.Name << " is missing " << where;
                continue;
            }
            const std::vector<std::string>& versions = FVersions[file.Name];
            std::optional<std::size_t> version;
            for (std::size_t v = 0; v < versions.size(); ++v)
                if (Matches(file.Shape, found->second, versions[v]))
                    version = v;
            ASSERT_TRUE(version) << file.Name << " is none of its versions " << where;
            if (promised != promise.Version.end()) {
                EXPECT_GE(*version, promised->second) << file.Name << " went back to an older version " << where;
            }
        }
        CheckGames(state, promise, directory, where);
    }

    // The next start finds the games in progress quietly, and the history then holds every game that was on the disk,
    // once, with every event that was; nothing that the history held is lost, kept aside as .bad at the most.
    void CheckGames(const TFolderState& state, const TPromise& promise, const std::filesystem::path& directory,
        const std::string& where)
    {
        std::set<TGameKey> historyKeys;
        if (const auto promised = promise.Version.find(FHistory); promised != promise.Version.end())
            historyKeys = GameKeysIn(FVersions[FHistory][promised->second]);
        if (historyKeys.empty() && promise.Events.empty())
            return;
        std::filesystem::create_directories(directory);
        Materialize(state, directory);
        const std::filesystem::path history = directory / FHistory;
        const TFoundGames found = FindGamesInProgress(history);
        EXPECT_TRUE(found.Problems.empty()) << found.Problems.front().Russian() << " " << where;

        const THistoryFile read = ReadHistoryFile(history);
        std::map<TGameKey, std::size_t> events;
        for (const TGameRecord& game : read.History.Games) {
            EXPECT_FALSE(events.contains(KeyOf(game))) << "a game is in the history twice " << where;
            events[KeyOf(game)] = game.Replay ? game.Replay->size() : SIZE_MAX;
        }
        for (const auto& [game, count] : promise.Events)
            EXPECT_GE(events[game], count) << "a game in progress lost events that were on the disk " << where;
        std::set<TGameKey> kept;
        for (const auto& [game, count] : events)
            kept.insert(game);
        if (const auto aside = state.Files.find(FHistory + DamagedFileSuffix); aside != state.Files.end())
            for (const TGameKey& game : GameKeysIn(aside->second))
                kept.insert(game);
        for (const TGameKey& game : historyKeys)
            EXPECT_TRUE(kept.contains(game)) << "a game of the history is lost " << where;
        std::filesystem::remove_all(directory);
    }

    TFileCallLog FLog;
    std::vector<TWatchedFile> FWatched;
    std::string FHistory;
    std::map<std::string, std::vector<std::string>> FVersions;
    std::vector<TPromise> FPromises;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TRecordedGame Played(std::uint64_t seed, int ticks)
{
    TRecordedGame game = PlayAndRecord(seed, ticks);
    game.Record.StartUtcMs = 1'700'000'000'000 + std::int64_t(seed) * 1000;
    return game;
}

TGameRecord Game(std::uint64_t seed, int ticks)
{
    return Played(seed, ticks).Record;
}

class PowerCutTest : public testing::Test {
protected:
    // Records the workload in the folder as it is, then checks every cut of it.
    void ExpectEveryCutSafe(const std::function<void()>& workload, std::vector<TWatchedFile> watched,
        const std::string& history = "history.jsonl")
    {
        std::optional<TFileCallLog> log;
        {
            TFileCallRecording recording(Folder);
            workload();
            log = recording.Stop();
        }
        ASSERT_FALSE(log->Calls.empty());
        TPowerCutCheck check(std::move(*log), std::move(watched), history);
        const std::size_t states = check.Run(Scratch.Path() / "cuts");
        std::cout << "Checked " << states << " folders that a power cut could leave." << std::endl;
    }

    TScratchDirectory Scratch;
    const std::filesystem::path Folder = Scratch.Path() / "game";
};

// Saving the results over a file, with the file it replaces kept aside as the tools and a damaged file's save keep
// it, over an earlier copy kept aside, or without keeping it, as a game saves.
TEST_F(PowerCutTest, ResultsAreTheOldFileOrTheNewOneAtEveryCut)
{
    struct TCase {
        const char* Suffix;
        bool Replaced;
    };
    for (const TCase& kind : {TCase{".bak", true}, TCase{".bad", false}, TCase{"", false}}) {
        SCOPED_TRACE(kind.Suffix);
        std::filesystem::remove_all(Folder);
        const std::filesystem::path results = Folder / "results.bxr";
        WriteFile(results, "the results of yesterday\n");
        std::vector<TWatchedFile> watched = {{"results.bxr"}};
        if (*kind.Suffix) {
            WriteFile(Folder / (std::string("results.bxr") + kind.Suffix), "the results of the day before\n");
            watched.push_back({std::string("results.bxr") + kind.Suffix});
        }
        const TKeepPolicy keep = kind.Replaced ? TKeepPolicy::Replaced()
            : *kind.Suffix                     ? TKeepPolicy::Damaged(ReadWholeFile(results, 1000).Identity)
                                               : TKeepPolicy::Damaged(std::nullopt);
        ExpectEveryCutSafe([&] { ReplaceWholeFile(results, "the results of today\n", keep.For(results)); }, watched);
    }
}

TEST_F(PowerCutTest, SettingsMadeInAFolderNotYetThereAreNeverLost)
{
    const TTableKeyNames names;
    TPlayerSettings changed = TPlayerSettings::Defaults();
    changed.Keys[int(ActionOf(TMove::Left))] = {'A', 0};
    std::filesystem::create_directories(Folder);
    const std::filesystem::path settings = Folder / "config" / "brusvel" / "settings.ini";
    ExpectEveryCutSafe(
        [&] {
            WriteSettingsFile(settings, TPlayerSettings::Defaults(), names);
            WriteSettingsFile(settings, changed, names);
        },
        {{"config/brusvel/settings.ini"}});
}

TEST_F(PowerCutTest, AHistoryMadeInAFolderNotYetThereKeepsEveryLineWritten)
{
    std::filesystem::create_directories(Folder);
    const std::filesystem::path history = Folder / "data" / "history.jsonl";
    const TGameRecord first = Game(1, 40);
    const TGameRecord second = Game(2, 30);
    ExpectEveryCutSafe(
        [&] {
            AppendToHistory(history, first);
            AppendNameToHistory(history, {first.Seed, first.StartUtcMs, Igrok});
            AppendToHistory(history, second);
        },
        {{"data/history.jsonl", TShape::Appended}}, "data/history.jsonl");
}

// A history with a line that a cut left damaged, grown past its bound: the rewrite keeps the old file aside, over the
// copy that an earlier rewrite kept.
TEST_F(PowerCutTest, ARewriteKeepsTheDamagedHistoryAsideWithoutAGap)
{
    std::string lines;
    for (std::uint64_t seed = 10; seed < 16; ++seed)
        lines += HistoryLine(Game(seed, 12));
    lines += "{\"v\":1,\"start\":17000\n";
    WriteFile(Folder / "history.jsonl", lines);
    WriteFile(Folder / "history.jsonl.bad", HistoryLine(Game(9, 12)));
    THistoryLimits limits;
    limits.ReplaysKept = 2;
    limits.ReplaysSlack = 1;
    const TGameRecord last = Game(20, 12);
    ExpectEveryCutSafe([&] { AppendToHistory(Folder / "history.jsonl", last, limits); },
        {{"history.jsonl", TShape::Appended}, {"history.jsonl.bad"}});
}

// A game played with its events on the disk as it goes, kept in the history at its end, and a second one begun;
// then the window closes, and keeps the second one as closed.
TEST_F(PowerCutTest, AGameInProgressLosesNothingThatReachedTheDisk)
{
    std::filesystem::create_directories(Folder);
    const TGameRecord first = Game(3, 60);
    const TRecordedGame secondPlayed = Played(4, 20);
    const TGameRecord& second = secondPlayed.Record;
    TGameRecord closed = InterruptedAfter(secondPlayed, 10);
    closed.End = TGameEnd::Closed;
    const std::filesystem::path history = Folder / "history.jsonl";
    ExpectEveryCutSafe(
        [&] {
            TGameInProgressWriter writer(Folder);
            writer.Start(first.Seed, first.StartUtcMs);
            std::size_t part = 0;
            for (const std::vector<TGameEvent>& events : EventParts(*first.Replay, first.Replay->size())) {
                writer.Add(events);
                if (++part % 3 == 0)
                    writer.Flush();
            }
            AppendToHistory(history, first);
            writer.Finish();
            writer.Start(second.Seed, second.StartUtcMs);
            for (const std::vector<TGameEvent>& events : EventParts(*second.Replay, 10))
                writer.Add(events);
            writer.Flush();
            AppendToHistory(history, closed);
            writer.Finish();
        },
        {{"history.jsonl", TShape::Appended}});
}

// A game played to its end, kept in the history before its name, the results saved and the name after them; then a
// closed game of the history claimed, continued with its events on the disk, and kept again in its earlier line's
// place.
TEST_F(PowerCutTest, AGameEndedAndAGameContinuedKeepEveryLineAtEveryCut)
{
    const std::filesystem::path history = Folder / "history.jsonl";
    const TRecordedGame closedPlayed = Played(7, 40);
    TGameRecord closed = InterruptedAfter(closedPlayed, 20);
    closed.End = TGameEnd::Closed;
    TGameRecord continued = InterruptedAfter(closedPlayed, 35);
    continued.End = TGameEnd::Closed;
    WriteFile(history, HistoryLine(closed));
    WriteFile(Folder / "results.bxr", "the results before\n");
    const TGameRecord over = Game(8, 30);
    ExpectEveryCutSafe(
        [&] {
            AppendToHistory(history, over);
            ReplaceWholeFile(Folder / "results.bxr", "the results after\n");
            AppendNameToHistory(history, {over.Seed, over.StartUtcMs, Igrok});
            std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, KeyOf(closed));
            ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed));
            TGameInProgressWriter writer(Folder);
            writer.Start(closed.Seed, closed.StartUtcMs);
            for (const std::vector<TGameEvent>& events : EventParts(*continued.Replay, continued.Replay->size()))
                writer.Add(events);
            writer.Flush();
            AppendToHistory(history, continued);
            writer.Finish();
        },
        {{"history.jsonl", TShape::Appended}, {"results.bxr"}});
}

// Games whose program is gone go into the history, into one that a cut left with a damaged line and into none yet.
TEST_F(PowerCutTest, GamesInProgressAreFoundExactlyOnceAtEveryCut)
{
    for (const bool withHistory : {true, false}) {
        SCOPED_TRACE(withHistory ? "into a history" : "into no history yet");
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        if (withHistory)
            WriteFile(Folder / "history.jsonl", HistoryLine(Game(5, 12)) + "{\"v\":1,\"st\n");
        const TGameRecord left = Game(6, 40);
        LeaveGameInProgress(Folder, left, 30);
        WriteFile(Folder / (std::string(GameInProgressPrefix) + "empty1"), "");
        ExpectEveryCutSafe([&] { EXPECT_TRUE(FindGamesInProgress(Folder / "history.jsonl").Problems.empty()); },
            {{"history.jsonl", TShape::Appended}});
    }
}

} // namespace

} // namespace brusvel::test
