// Programs killed while they play or while they find the games of programs killed before them: every game comes
// into the history exactly once, with every event that had reached the file.

#include "InProgressSupport.h"
#include "history/file/HistoryFile.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/inprogress/GameInProgressText.h"
#include "platform/WholeFile.h"
#include "results/ResultsTestSupport.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// The counts a child tells its parent through a pipe.
class TCountPipe {
public:
    TCountPipe()
    {
        if (::pipe(FEnds) != 0)
            throw std::runtime_error("no pipe");
    }
    ~TCountPipe()
    {
        for (const int end : FEnds)
            if (end >= 0)
                ::close(end);
    }
    TCountPipe(const TCountPipe&) = delete;
    TCountPipe& operator=(const TCountPipe&) = delete;

    // In the child.
    void Tell(std::size_t count) const
    {
        if (::write(FEnds[1], &count, sizeof count) != ssize_t(sizeof count))
            ::_exit(1);
    }
    // In the parent, once the child runs: only the child may hold the end it writes to, so that its death ends
    // the pipe.
    void CloseWritingEnd()
    {
        ::close(FEnds[1]);
        FEnds[1] = -1;
    }
    // The next count, or none once the child is gone or after two minutes without one.
    std::optional<std::size_t> Next() const
    {
        pollfd ready{FEnds[0], POLLIN, 0};
        std::size_t count = 0;
        if (::poll(&ready, 1, 120'000) != 1 || ::read(FEnds[0], &count, sizeof count) != ssize_t(sizeof count))
            return std::nullopt;
        return count;
    }

private:
    int FEnds[2] = {-1, -1};
};

// Waits, two minutes at most, until the one game in progress of the folder holds at least `events` events.
bool WaitForEventsInFile(const std::filesystem::path& directory, std::size_t events)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < giveUp) {
        const std::vector<std::string> names = GamesInProgressIn(directory);
        if (names.size() == 1 && ParseGameInProgress(ReadBytes(directory / names[0])).Events.size() >= events)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// What the finding after a kill must give: exactly one interrupted game, the game's first events from at least
// the last that the child had seen written, with the counters the glass showed then; and nothing left behind.
void ExpectOneGameFrom(const TRecordedGame& game, const std::filesystem::path& directory, std::size_t leastEvents)
{
    const std::filesystem::path history = HistoryFilePath(directory);
    const TFoundGames found = FindGamesInProgress(history);
    EXPECT_TRUE(found.Problems.empty());
    ASSERT_EQ(found.Interrupted.size(), 1u);
    const std::size_t events = found.Interrupted[0].Replay->size();
    EXPECT_GE(events, leastEvents);
    ASSERT_LE(events, game.Record.Replay->size());
    EXPECT_EQ(found.Interrupted[0], InterruptedAfter(game, events));
    EXPECT_EQ(ReadHistoryFile(history).History.Games, found.Interrupted);
    EXPECT_TRUE(GamesInProgressIn(directory).empty());
}

// A program killed at many moments of its game, after handing over some parts of it: the parts it saw written are
// in the history, as the rules give them, whatever the writer was doing when the kill came.
TEST(GameInProgressKillTest, AKilledGameKeepsEveryEventThatWasWritten)
{
    const TRecordedGame game = PlayAndRecord(31, 600);
    const std::vector<std::vector<TGameEvent>> parts = EventParts(*game.Record.Replay, game.Record.Replay->size());
    for (const std::size_t kill :
        {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(40), parts.size() / 2, parts.size()}) {
        SCOPED_TRACE(kill);
        TScratchDirectory directory;
        TCountPipe handed;
        TChildProcess child([&] {
            TGameInProgressWriter writer(directory.Path());
            writer.Start(game.Record.Seed, game.Record.StartUtcMs);
            std::size_t count = 0;
            for (const std::vector<TGameEvent>& part : parts) {
                writer.Add(part);
                handed.Tell(count += part.size());
            }
            for (;;)
                ::pause();
        });
        ASSERT_TRUE(child.Started());
        handed.CloseWritingEnd();
        std::size_t events = 0;
        for (std::size_t i = 0; i < kill; ++i)
            events = handed.Next().value_or(0);
        // Written without a Flush: what the window's thread hands over reaches the file at once.
        const bool written = WaitForEventsInFile(directory.Path(), events);
        child.Kill();
        ASSERT_TRUE(written) << "the events handed over did not reach the file within two minutes";
        ExpectOneGameFrom(game, directory.Path(), events);
    }
}

// The writes of the writer's thread, the one numbered KillAtWrite cut short by a kill halfway.
int KillAtWrite = 0;
int WritesSoFar = 0;

ssize_t WriteHalfAndDie(int handle, const void* data, std::size_t size)
{
    if (++WritesSoFar == KillAtWrite) {
        (void)::write(handle, data, size / 2);
        ::raise(SIGKILL);
    }
    return ::write(handle, data, size);
}

// A kill inside a write leaves half an event at the end, or half a header: the game ends at its last whole event,
// and a file without one held no game.
TEST(GameInProgressKillTest, AKillInsideAWriteEndsTheGameAtItsLastWholeEvent)
{
    const TRecordedGame game = PlayAndRecord(32, 300);
    const std::vector<std::vector<TGameEvent>> parts = EventParts(*game.Record.Replay, game.Record.Replay->size());
    // Write 1 is the header, write n + 1 the part n.
    for (const int write : {1, 2, 3, 6, 25, int(parts.size())}) {
        SCOPED_TRACE(write);
        TScratchDirectory directory;
        TCountPipe confirmed;
        TChildProcess child([&] {
            KillAtWrite = write;
            WholeFileWrite = WriteHalfAndDie;
            TGameInProgressWriter writer(directory.Path());
            writer.Start(game.Record.Seed, game.Record.StartUtcMs);
            writer.Flush();
            std::size_t count = 0;
            for (const std::vector<TGameEvent>& part : parts) {
                writer.Add(part);
                writer.Flush();
                confirmed.Tell(count += part.size());
            }
            ::_exit(0);
        });
        ASSERT_TRUE(child.Started());
        confirmed.CloseWritingEnd();
        std::size_t events = 0;
        while (const std::optional<std::size_t> next = confirmed.Next())
            events = *next;
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed in its write";
        // Half the header, or half the first part, which is one event: no whole event.
        if (write <= 2) {
            const TFoundGames found = FindGamesInProgress(HistoryFilePath(directory.Path()));
            EXPECT_TRUE(found.Interrupted.empty());
            EXPECT_TRUE(found.Problems.empty());
            EXPECT_TRUE(directory.Names().empty());
            continue;
        }
        ExpectOneGameFrom(game, directory.Path(), events);
        const std::size_t cut = parts[std::size_t(write) - 2].size();
        EXPECT_LT(ReadHistoryFile(HistoryFilePath(directory.Path())).History.Games.at(0).Replay->size(), events + cut)
            << "the part cut short is not whole";
    }
}

// Where a finder's append of a game to the history is killed.
enum class TFinderKill { BeforeTheAppend, InsideTheAppend, AfterTheAppend };

TFinderKill FinderKill = TFinderKill::BeforeTheAppend;

ssize_t WriteOfAKilledFinder(int handle, const void* data, std::size_t size)
{
    switch (FinderKill) {
    case TFinderKill::BeforeTheAppend: break;
    case TFinderKill::InsideTheAppend: (void)::write(handle, data, size / 2); break;
    case TFinderKill::AfterTheAppend: (void)::write(handle, data, size); break;
    }
    ::raise(SIGKILL);
    return -1;
}

// A start killed while it finds a game leaves it for the next start, which puts it in the history exactly once:
// not again when the killed one had added it, and whole when the killed one had added half of it.
TEST(GameInProgressKillTest, AFinderKilledAnywhereLeavesTheGameExactlyOnce)
{
    const TRecordedGame game = PlayAndRecord(33, 200);
    const std::size_t events = game.Record.Replay->size() / 2;
    for (const TFinderKill kill :
        {TFinderKill::BeforeTheAppend, TFinderKill::InsideTheAppend, TFinderKill::AfterTheAppend}) {
        SCOPED_TRACE(int(kill));
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        LeaveGameInProgress(directory.Path(), game.Record, events);
        const int status = InChildProcess([&] {
            FinderKill = kill;
            WholeFileWrite = WriteOfAKilledFinder;
            FindGamesInProgress(history);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed while it finds";
        ASSERT_EQ(GamesInProgressIn(directory.Path()).size(), 1u) << "the game stays until it is in the history";

        const TFoundGames found = FindGamesInProgress(history);
        EXPECT_TRUE(found.Problems.empty());
        EXPECT_EQ(found.Interrupted.size(), kill == TFinderKill::AfterTheAppend ? 0u : 1u);
        const THistory after = ReadHistoryFile(history).History;
        EXPECT_EQ(after.Games, std::vector<TGameRecord>{InterruptedAfter(game, events)});
        EXPECT_EQ(after.SkippedLines, kill == TFinderKill::InsideTheAppend ? 1u : 0u) << "the half line";
        EXPECT_TRUE(GamesInProgressIn(directory.Path()).empty());
    }
}

// Two copies of the game started at the same moment find the same games: each game goes into the history once,
// found by one of them.
TEST(GameInProgressKillTest, TwoFindersAtOnceAddEachGameOnce)
{
    std::vector<TRecordedGame> games;
    for (std::uint64_t seed = 40; seed < 44; ++seed)
        games.push_back(PlayAndRecord(seed, 60));
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        for (const TRecordedGame& game : games)
            LeaveGameInProgress(directory.Path(), game.Record, game.Record.Replay->size());

        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<TChildProcess> finders;
        for (int i = 0; i < 2; ++i) {
            finders.emplace_back([&] {
                char byte = 0;
                if (::read(go[0], &byte, 1) != 1)
                    ::_exit(100);
                const TFoundGames found = FindGamesInProgress(history);
                ::_exit(found.Problems.empty() ? int(found.Interrupted.size()) : 101);
            });
            ASSERT_TRUE(finders.back().Started());
        }
        ASSERT_EQ(::write(go[1], "gg", 2), 2);
        ::close(go[0]);
        ::close(go[1]);
        int added = 0;
        for (TChildProcess& child : finders) {
            const int status = child.Wait();
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_LT(WEXITSTATUS(status), 100);
            added += WEXITSTATUS(status);
        }
        EXPECT_EQ(added, int(games.size()));
        std::vector<TGameRecord> expected;
        for (const TRecordedGame& game : games)
            expected.push_back(InterruptedAfter(game, game.Record.Replay->size()));
        std::sort(expected.begin(), expected.end(), [](const TGameRecord& a, const TGameRecord& b) {
            return std::pair(a.Seed, a.StartUtcMs) < std::pair(b.Seed, b.StartUtcMs);
        });
        std::vector<TGameRecord> inHistory = ReadHistoryFile(history).History.Games;
        std::sort(inHistory.begin(), inHistory.end(), [](const TGameRecord& a, const TGameRecord& b) {
            return std::pair(a.Seed, a.StartUtcMs) < std::pair(b.Seed, b.StartUtcMs);
        });
        EXPECT_EQ(inHistory, expected);
        EXPECT_TRUE(GamesInProgressIn(directory.Path()).empty());
    }
}

} // namespace
