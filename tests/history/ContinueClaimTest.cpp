// The claim on a game being continued, which keeps two copies of the program from continuing one game at once, and
// the claiming of a game from the history: refused with one sentence where it cannot go on, and otherwise the game
// as the history holds it, also after a copy that continued it died.

#include "InProgressSupport.h"
#include "game/WindowlessGlass.h"
#include "history/file/HistoryFile.h"
#include "history/file/LatestGame.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/record/GameRecorder.h"
#include "history/record/Replayer.h"
#include "platform/Descriptor.h"
#include "results/ResultsTestSupport.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <variant>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// What a child process that looked for a claim tells by its exit code.
enum TChildSaw { ChildTookIt = 10, ChildWasRefused = 20, ChildFailed = 30 };

// Runs body in a child that dies as a killed program does, and gives its exit code; -1 when it did not exit.
int ChildExit(const std::function<void()>& body)
{
    const int status = InChildProcess(body);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the game can be claimed from a child process. The child dies holding what it took, as a killed program
// does, so a claim it took is left behind unlocked.
int ClaimInChild(const std::filesystem::path& directory, TGameKey game)
{
    return ChildExit([&] {
        const std::optional<TContinueClaim> claim = TContinueClaim::Take(directory, game);
        ::_exit(claim ? ChildTookIt : ChildWasRefused);
    });
}

std::vector<std::string> ClaimFilesIn(const std::filesystem::path& directory)
{
    return NamesStartingWith(directory, ContinueClaimPrefix);
}

// The claim file's name: the game's seed in 16 hexadecimal digits and its start in milliseconds.
std::string ClaimFileName(TGameKey game)
{
    char name[64];
    std::snprintf(name, sizeof name, "continuing-%016llx-%lld", static_cast<unsigned long long>(game.Seed),
        static_cast<long long>(game.StartUtcMs));
    return name;
}

// A game of three hundred ticks that still runs at its end.
const TRecordedGame& ClaimedGame()
{
    static const TRecordedGame game = PlayAndRecord(41, 300);
    return game;
}

// Its first events, closed by the player at the last of them.
TGameRecord ClosedAfterEvents(std::size_t events)
{
    TGameRecord closed = InterruptedAfter(ClaimedGame(), events);
    closed.End = TGameEnd::Closed;
    return closed;
}

class ContinueClaimTest : public testing::Test {
protected:
    std::vector<std::string> Claims() const { return ClaimFilesIn(Directory.Path()); }

    TScratchDirectory Directory;
    std::filesystem::path HistoryPath = HistoryFilePath(Directory.Path());
    const TGameKey Key{1'765'000'000'000, 0x00c0ffee00c0ffee};
    const TGameKey OtherKey{1'765'000'000'000, 0x00c0ffee00c0ffef};
};

// One claim per game at a time, in this process as in any other; other games are free meanwhile, and the game is
// free again once the claim is released.
TEST_F(ContinueClaimTest, AClaimExcludesEveryOtherWhileItIsHeld)
{
    {
        std::optional<TContinueClaim> claim = TContinueClaim::Take(Directory.Path(), Key);
        ASSERT_TRUE(claim);
        EXPECT_EQ(Claims(), std::vector<std::string>{ClaimFileName(Key)});
        EXPECT_FALSE(TContinueClaim::Take(Directory.Path(), Key)) << "a second claim in the same process";
        EXPECT_EQ(ClaimInChild(Directory.Path(), Key), ChildWasRefused) << "a claim in another process";
        EXPECT_TRUE(IsBeingContinued(HistoryPath, Key));
        EXPECT_EQ(Claims(), std::vector<std::string>{ClaimFileName(Key)}) << "a refused claim leaves the file alone";

        std::optional<TContinueClaim> other = TContinueClaim::Take(Directory.Path(), OtherKey);
        EXPECT_TRUE(other) << "another game";
        EXPECT_FALSE(IsBeingContinued(HistoryPath, {Key.StartUtcMs + 1, Key.Seed})) << "another start";

        // A claim moved to its holder's place is still the one claim.
        std::optional<TContinueClaim> moved(std::move(claim));
        claim.reset();
        EXPECT_TRUE(IsBeingContinued(HistoryPath, Key));
        EXPECT_EQ(Claims().size(), 2u);
    }
    EXPECT_TRUE(Claims().empty()) << "a released claim takes its file along";
    EXPECT_FALSE(IsBeingContinued(HistoryPath, Key));
    EXPECT_TRUE(Claims().empty()) << "asking leaves nothing behind";
    EXPECT_TRUE(TContinueClaim::Take(Directory.Path(), Key));
    EXPECT_EQ(ClaimInChild(Directory.Path(), Key), ChildTookIt);
}

// A program that died while it continued a game leaves its claim file, unlocked: the game is free at once, and the
// next finding of games in progress removes the file, but never the file of a claim still held, nor a file under
// such a name that is no claim.
TEST_F(ContinueClaimTest, TheClaimOfAProgramThatDiedIsFreeAndItsFileGoes)
{
    ASSERT_EQ(ClaimInChild(Directory.Path(), Key), ChildTookIt);
    EXPECT_EQ(Claims(), std::vector<std::string>{ClaimFileName(Key)}) << "left behind";
    EXPECT_FALSE(IsBeingContinued(HistoryPath, Key));
    {
        std::optional<TContinueClaim> claim = TContinueClaim::Take(Directory.Path(), Key);
        ASSERT_TRUE(claim) << "a dead program's claim holds nothing";
        EXPECT_EQ(ClaimInChild(Directory.Path(), Key), ChildWasRefused) << "once taken over";
    }
    EXPECT_TRUE(Claims().empty());

    ASSERT_EQ(ClaimInChild(Directory.Path(), Key), ChildTookIt);
    const std::optional<TContinueClaim> held = TContinueClaim::Take(Directory.Path(), OtherKey);
    ASSERT_TRUE(held);
    const std::string foreign = std::string(ContinueClaimPrefix) + "notes";
    WriteBytes(Directory.Path() / foreign, "a file of the player's that only looks like a claim");
    const TFoundGames found = FindGamesInProgress(HistoryPath);
    EXPECT_TRUE(found.Interrupted.empty());
    EXPECT_TRUE(found.Problems.empty());
    EXPECT_EQ(Claims(), (std::vector<std::string>{ClaimFileName(OtherKey), foreign}));
    EXPECT_TRUE(IsBeingContinued(HistoryPath, OtherKey));
    EXPECT_FALSE(std::filesystem::exists(HistoryPath)) << "finding claims writes no history";
}

// Something other than a regular file under a claim's name is never opened for the claim nor waited for: the game
// cannot be claimed, which ClaimGameToContinue says, and the finding leaves it where it is.
TEST_F(ContinueClaimTest, AnythingButARegularFileUnderAClaimsNameIsLeftAlone)
{
    const TGameRecord closed = ClosedAfterEvents(40);
    for (const auto& [kind, make] : OtherThanRegularFiles()) {
        SCOPED_TRACE(kind);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        AppendToHistory(history, closed);
        const std::filesystem::path path = directory.Path() / ClaimFileName(KeyOf(closed));
        make(path);
        const std::vector<std::string> names = directory.Names();
        ::alarm(120);
        EXPECT_THROW(TContinueClaim::Take(directory.Path(), KeyOf(closed)), EFileAccessError);
        EXPECT_TRUE(IsBeingContinued(history, KeyOf(closed))) << "never offered, as it cannot be claimed";
        const std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, KeyOf(closed));
        FindGamesInProgress(history);
        ::alarm(0);
        ASSERT_TRUE(std::holds_alternative<TPhrase>(claimed));
        EXPECT_TRUE(std::get<TPhrase>(claimed).Russian().starts_with(
            "Партию не удаётся продолжить: файл " + path.string() + " не создаётся: "))
            << std::get<TPhrase>(claimed).Russian();
        EXPECT_EQ(directory.Names(), names);
    }
}

// Every reason not to continue a game is one sentence, and a refusal leaves no claim and no change behind.
TEST_F(ContinueClaimTest, AGameThatCannotGoOnIsRefusedWithOneSentence)
{
    const TGameRecord closed = ClosedAfterEvents(60);
    const auto with = [&closed](auto change) {
        TGameRecord game = closed;
        change(game);
        return game;
    };
    const TGameRecord other = with([](TGameRecord& game) { game.Seed ^= 1; });
    // The whole game, which ended by the rules: its events leave nothing to go on with.
    TGameRecord toItsEnd = PlayAndRecord(42, 100000).Record;
    ASSERT_EQ(toItsEnd.End, TGameEnd::GameOver);
    toItsEnd.End = TGameEnd::Interrupted;
    // A move that the rules carried out, recorded as refused.
    std::size_t move = 0;
    while (move < closed.Replay->size() && !(IsMove(closed.Replay->at(move).Kind) && closed.Replay->at(move).Accepted))
        ++move;
    ASSERT_LT(move, closed.Replay->size());

    const std::string gone = "Этой партии больше нет в истории.";
    const std::string over = "Эту партию уже доиграли, и продолжить её нельзя.";
    const std::string noReplay = "Повтор этой партии не сохранился, и продолжить её нельзя.";
    const std::string notPlayed = "Повтор этой партии не воспроизводится правилами игры, и продолжить её нельзя.";
    struct TCase {
        const char* What;
        std::vector<TGameRecord> History;
        TGameKey Game;
        std::string Says;
        // Another program holds the claim.
        bool Claimed = false;
    };
    const std::vector<TCase> cases = {
        {"no history at all", {}, KeyOf(closed), gone},
        {"a history of other games", {other}, KeyOf(closed), gone},
        {"a game of the same seed and another start", {with([](TGameRecord& game) { game.StartUtcMs += 1; })},
            KeyOf(closed), gone},
        {"a game ended by the rules", {with([](TGameRecord& game) { game.End = TGameEnd::GameOver; })}, KeyOf(closed),
            over},
        {"a game ended by a restart", {with([](TGameRecord& game) { game.End = TGameEnd::Restarted; })}, KeyOf(closed),
            over},
        {"a game continued elsewhere to its game over since",
            {closed, other, with([](TGameRecord& game) { game.End = TGameEnd::GameOver; })}, KeyOf(closed), over},
        {"a game whose replay the history dropped", {with([](TGameRecord& game) { game.Replay.reset(); }), other},
            KeyOf(closed), noReplay},
        // As a game killed between its game over and its line is found: played to its end, not a replay gone wrong.
        {"a replay whose events end in the game over", {toItsEnd}, KeyOf(toItsEnd), over},
        {"a replay with a move's outcome changed",
            {with([move](TGameRecord& game) { game.Replay->at(move).Accepted = false; })}, KeyOf(closed), notPlayed},
        {"counters that the replay does not give", {with([](TGameRecord& game) { ++game.Points; })}, KeyOf(closed),
            notPlayed},
        {"a replay of another seed", {with([](TGameRecord& game) { game.Seed = 7; })}, {closed.StartUtcMs, 7},
            notPlayed},
        {"a game another program continues", {closed}, KeyOf(closed), "Эта партия уже продолжается.", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        for (const TGameRecord& game : c.History)
            AppendToHistory(history, game);
        const std::vector<std::string> names = directory.Names();
        const std::string bytes = c.History.empty() ? "" : ReadBytes(history);
        std::optional<TContinueClaim> holder =
            c.Claimed ? TContinueClaim::Take(directory.Path(), c.Game) : std::optional<TContinueClaim>();

        const std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, c.Game);
        ASSERT_TRUE(std::holds_alternative<TPhrase>(claimed));
        EXPECT_EQ(std::get<TPhrase>(claimed).Russian(), c.Says);
        EXPECT_EQ(IsBeingContinued(history, c.Game), c.Claimed) << "the refusal keeps no claim, nor takes one";
        holder.reset();
        EXPECT_EQ(directory.Names(), names);
        if (!c.History.empty()) {
            EXPECT_EQ(ReadBytes(history), bytes);
        }
    }

    // A history that cannot be read says why.
    std::filesystem::create_directory(HistoryPath);
    const std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(HistoryPath, KeyOf(closed));
    ASSERT_TRUE(std::holds_alternative<TPhrase>(claimed));
    EXPECT_EQ(std::get<TPhrase>(claimed).Russian(),
        "Не удалось прочитать историю партий из файла " + HistoryPath.string() + ": это не обычный файл");
    EXPECT_TRUE(Claims().empty());
}

// The game comes as the history holds it now: its last line, wherever that stands, and the claim on it goes with
// what is given.
TEST_F(ContinueClaimTest, AClaimedGameIsTheGameAsTheHistoryHoldsItNow)
{
    const TGameRecord closed = ClosedAfterEvents(50);
    const TGameRecord later = InterruptedAfter(ClaimedGame(), 120);
    TGameRecord other = PlayAndRecord(43, 30).Record;
    other.StartUtcMs = closed.StartUtcMs + 60'000;
    for (const auto& [what, lines, expected] : {
             std::tuple{"the last game", std::vector{other, closed}, closed},
             std::tuple{"a game before the last", std::vector{closed, other}, closed},
             std::tuple{"a game kept again since", std::vector{closed, other, later}, later},
             std::tuple{"a game kept again before the last", std::vector{closed, later, other}, later},
         }) {
        SCOPED_TRACE(what);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        for (const TGameRecord& game : lines)
            AppendToHistory(history, game);
        {
            std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, KeyOf(closed));
            ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed)) << std::get<TPhrase>(claimed).Russian();
            EXPECT_EQ(std::get<TGameToContinue>(claimed).Game, expected);
            EXPECT_TRUE(IsBeingContinued(history, KeyOf(closed)));
            EXPECT_EQ(ClaimInChild(directory.Path(), KeyOf(closed)), ChildWasRefused);
            const std::variant<TGameToContinue, TPhrase> second = ClaimGameToContinue(history, KeyOf(closed));
            ASSERT_TRUE(std::holds_alternative<TPhrase>(second));
            EXPECT_EQ(std::get<TPhrase>(second).Russian(), "Эта партия уже продолжается.");
        }
        EXPECT_FALSE(IsBeingContinued(history, KeyOf(closed)));
        EXPECT_EQ(directory.Names(), std::vector<std::string>{"history.jsonl"});
    }
}

// Plays on, in a child that then dies as a killed program does, with what the program does while it continues:
// the claim, the game continued on a glass of its own, and its game in progress on the disk. The child hands the
// game's events from `from` up to `to` to the recorder after continuing. Returns the child's exit code.
int ContinueInChildAndDie(
    const std::filesystem::path& history, const TGameRecord& kept, std::size_t from, std::size_t to)
{
    const std::vector<TGameEvent>& events = *ClaimedGame().Record.Replay;
    return ChildExit([&] {
        std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, KeyOf(kept));
        auto* game = std::get_if<TGameToContinue>(&claimed);
        if (!game || game->Game != kept)
            ::_exit(ChildWasRefused);
        TWindowlessGlass windowless;
        TGameRecorder recorder;
        recorder.Continue(windowless.Glass, game->Game);
        TGameInProgressWriter writer(history.parent_path());
        writer.Start(kept.Seed, kept.StartUtcMs);
        writer.Add(*recorder.Current().Replay);
        std::vector<TGameEvent> added;
        for (std::size_t i = from; i < to; ++i) {
            const TGameEvent& event = events[i];
            if (event.Kind == TGameEventKind::PauseBegin)
                recorder.PauseBegin(event.TimeMs);
            else if (event.Kind == TGameEventKind::PauseEnd)
                recorder.PauseEnd(event.TimeMs);
            else if (recorder.Play(windowless.Glass, event.Kind, event.TimeMs) != event.Accepted)
                ::_exit(ChildFailed);
            added.push_back(recorder.Current().Replay->back());
            if (added.size() == 5) {
                writer.Add(added);
                added.clear();
            }
        }
        writer.Add(added);
        writer.Flush();
        ::_exit(ChildTookIt);
    });
}

// A copy that continued a closed game and died took it further than the history's line: the next claim brings the
// longer game into the history first, once, in the earlier line's place, and gives that.
TEST_F(ContinueClaimTest, AGameThatADeadCopyPlayedOnIsClaimedAsFarAsItGot)
{
    const TRecordedGame& game = ClaimedGame();
    const std::size_t kept = 80;
    const std::size_t reached = 150;
    ASSERT_GT(game.Record.Replay->size(), reached);
    ASSERT_TRUE(PlaysOnToItsEnd(InterruptedAfter(game, reached)));
    const TGameRecord closed = ClosedAfterEvents(kept);
    TGameRecord before = PlayAndRecord(44, 30).Record;
    before.StartUtcMs = closed.StartUtcMs - 60'000;
    TGameRecord after = PlayAndRecord(45, 30).Record;
    after.StartUtcMs = closed.StartUtcMs + 60'000;
    for (const TGameRecord& line : {before, closed, after})
        AppendToHistory(HistoryPath, line);

    ASSERT_EQ(ContinueInChildAndDie(HistoryPath, closed, kept, reached), ChildTookIt);
    EXPECT_EQ(Claims(), std::vector<std::string>{ClaimFileName(KeyOf(closed))}) << "the dead copy's claim";
    EXPECT_EQ(GamesInProgressIn(Directory.Path()).size(), 1u);

    // The copy kept the game's events as the uninterrupted game has them: interrupted after the last it reached.
    const TGameRecord expected = InterruptedAfter(game, reached);
    {
        std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(HistoryPath, KeyOf(closed));
        ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed)) << std::get<TPhrase>(claimed).Russian();
        const TGameRecord& given = std::get<TGameToContinue>(claimed).Game;
        EXPECT_EQ(given, expected);
        TWindowlessGlass windowless;
        EXPECT_TRUE(ReplayGame(windowless.Glass, given).Matches);
        EXPECT_TRUE(PlaysOnToItsEnd(given));

        const THistoryFile file = ReadHistoryFile(HistoryPath);
        EXPECT_EQ(file.History.Games, (std::vector<TGameRecord>{before, after, expected}));
        EXPECT_EQ(file.History.SkippedLines, 0u);
        EXPECT_EQ(ReadLatestGame(HistoryPath), (TLatestGame{expected, false}));
        EXPECT_TRUE(GamesInProgressIn(Directory.Path()).empty());
        EXPECT_EQ(Claims(), std::vector<std::string>{ClaimFileName(KeyOf(closed))}) << "now this claim";

        const TFoundGames again = FindGamesInProgress(HistoryPath);
        EXPECT_TRUE(again.Interrupted.empty());
        EXPECT_EQ(Claims().size(), 1u) << "a claim held is never removed";
    }
    EXPECT_TRUE(Claims().empty());
    const std::string bytes = ReadBytes(HistoryPath);
    std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(HistoryPath, KeyOf(closed));
    ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed));
    EXPECT_EQ(std::get<TGameToContinue>(claimed).Game, expected);
    EXPECT_EQ(ReadBytes(HistoryPath), bytes) << "the game is in the history once";
}

// Another copy's finding may hold the dead copy's file at the very moment of a claim, about to put the longer game
// into the history: the claim must not read the shorter line and play on from there, which would lose what the dead
// copy played. It refuses while the file is there, and gives the longer game once the finding is done.
TEST_F(ContinueClaimTest, AClaimWaitsForAFindingThatHoldsTheGameOfADeadCopy)
{
    const TRecordedGame& game = ClaimedGame();
    const TGameRecord closed = ClosedAfterEvents(80);
    AppendToHistory(HistoryPath, closed);
    ASSERT_EQ(ContinueInChildAndDie(HistoryPath, closed, 80, 150), ChildTookIt);
    const std::vector<std::string> left = GamesInProgressIn(Directory.Path());
    ASSERT_EQ(left.size(), 1u);
    {
        // The finding of another copy locks the file while it reads it and appends its game.
        const TDescriptor finding(::open((Directory.Path() / left[0]).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(finding.Get(), LOCK_EX | LOCK_NB), 0);
        const std::string bytes = ReadBytes(HistoryPath);
        const std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(HistoryPath, KeyOf(closed));
        ASSERT_TRUE(std::holds_alternative<TPhrase>(claimed));
        EXPECT_EQ(std::get<TPhrase>(claimed).Russian(), "Эта партия уже продолжается.");
        EXPECT_EQ(ReadBytes(HistoryPath), bytes);
        EXPECT_FALSE(IsBeingContinued(HistoryPath, KeyOf(closed))) << "no copy continues it";
    }
    const std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(HistoryPath, KeyOf(closed));
    ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed)) << std::get<TPhrase>(claimed).Russian();
    EXPECT_EQ(std::get<TGameToContinue>(claimed).Game, InterruptedAfter(game, 150));
}

// A program killed after keeping its game and before emptying its file leaves a game that the history holds; a game
// continued later in the same history changes nothing about that: the leftover goes without a second copy.
TEST_F(ContinueClaimTest, AGameKeptBeforeAContinuedOneIsNotAddedAgain)
{
    TGameRecord earlier = PlayAndRecord(46, 60).Record;
    const TGameRecord closed = ClosedAfterEvents(50);
    const TGameRecord continued = InterruptedAfter(ClaimedGame(), 100);
    earlier.StartUtcMs = closed.StartUtcMs - 60'000;
    for (const TGameRecord& line : {earlier, closed, continued})
        AppendToHistory(HistoryPath, line);
    LeaveGameInProgress(Directory.Path(), earlier, earlier.Replay->size());

    const TFoundGames found = FindGamesInProgress(HistoryPath);
    EXPECT_TRUE(found.Interrupted.empty());
    EXPECT_TRUE(found.Problems.empty());
    EXPECT_EQ(ReadHistoryFile(HistoryPath).History.Games, (std::vector<TGameRecord>{earlier, continued}));
    EXPECT_TRUE(GamesInProgressIn(Directory.Path()).empty());
}

// A copy killed after continuing and before any new event kept nothing the history lacks: the history's line stays
// as it was, byte for byte, and the leftovers go.
TEST_F(ContinueClaimTest, ACopyKilledBeforeItsFirstNewEventChangesNothing)
{
    const TGameRecord closed = ClosedAfterEvents(90);
    TGameRecord gap = closed;
    gap.DurationMs += 4000;
    for (const TGameRecord& kept : {closed, gap}) {
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        AppendToHistory(history, kept);
        const std::string bytes = ReadBytes(history);

        ASSERT_EQ(ContinueInChildAndDie(history, kept, 0, 0), ChildTookIt);
        EXPECT_EQ(GamesInProgressIn(directory.Path()).size(), 1u);
        EXPECT_EQ(ClaimFilesIn(directory.Path()).size(), 1u);

        const TFoundGames found = FindGamesInProgress(history);
        EXPECT_TRUE(found.Interrupted.empty());
        EXPECT_TRUE(found.Problems.empty());
        EXPECT_EQ(ReadBytes(history), bytes);
        EXPECT_EQ(directory.Names(), std::vector<std::string>{"history.jsonl"});

        std::variant<TGameToContinue, TPhrase> claimed = ClaimGameToContinue(history, KeyOf(kept));
        ASSERT_TRUE(std::holds_alternative<TGameToContinue>(claimed));
        EXPECT_EQ(std::get<TGameToContinue>(claimed).Game, kept);
    }
}

} // namespace
