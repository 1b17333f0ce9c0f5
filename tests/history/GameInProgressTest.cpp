// The game in progress on the disk: written beside the history as it is played, and found again as an interrupted
// game once its program is gone, whatever the file holds.

#include "history/inprogress/GameInProgress.h"
#include "InProgressSupport.h"
#include "history/file/HistoryFile.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/inprogress/GameInProgressText.h"
#include "history/record/ReplayText.h"
#include "platform/WholeFile.h"
#include "results/ResultsTestSupport.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

class GameInProgressTest : public testing::Test {
protected:
    std::vector<TGameRecord> History() const { return ReadHistoryFile(HistoryPath).History.Games; }

    TScratchDirectory Directory;
    std::filesystem::path HistoryPath = HistoryFilePath(Directory.Path());
};

// What a file holds, as the finder reads it.
TGameInProgressText FileText(const std::filesystem::path& path)
{
    return ParseGameInProgress(ReadBytes(path));
}

// Cut at the first event, inside the game, and at its end (a game over or its last tick): each time the history
// gains the one game the events give, with the counters the glass showed at that event, and the file goes.
TEST_F(GameInProgressTest, AGameWhoseProgramIsGoneBecomesOneInterruptedGameOfTheHistory)
{
    const TRecordedGame game = PlayAndRecord(7, 400);
    const std::size_t all = game.Record.Replay->size();
    ASSERT_GT(game.Record.Rows, 0) << "the game removes rows, so that the counters say something";
    for (const std::size_t events : {std::size_t(1), std::size_t(2), std::size_t(30), all / 2, all}) {
        SCOPED_TRACE(events);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        LeaveGameInProgress(directory.Path(), game.Record, events);
        ASSERT_EQ(GamesInProgressIn(directory.Path()).size(), 1u);

        const TFoundGames found = FindGamesInProgress(history);
        const TGameRecord expected = InterruptedAfter(game, events);
        EXPECT_EQ(found.Interrupted, std::vector<TGameRecord>{expected});
        EXPECT_TRUE(found.Problems.empty());
        const THistoryFile file = ReadHistoryFile(history);
        EXPECT_EQ(file.History.Games, std::vector<TGameRecord>{expected});
        EXPECT_EQ(file.History.SkippedLines, 0u);
        EXPECT_EQ(directory.Names(), std::vector<std::string>{"history.jsonl"});

        EXPECT_TRUE(FindGamesInProgress(history).Interrupted.empty()) << "found once only";
        EXPECT_EQ(ReadHistoryFile(history).History.Games.size(), 1u);
    }
}

// Games of two programs that went join the history in the order they were played, after the games it held.
TEST_F(GameInProgressTest, SeveralGamesJoinTheHistoryInTheOrderTheyWerePlayed)
{
    TRecordedGame early = PlayAndRecord(21, 60);
    TRecordedGame late = PlayAndRecord(22, 60);
    early.Record.StartUtcMs = 1'765'000'000'000;
    late.Record.StartUtcMs = 1'765'000'600'000;
    TGameRecord kept = PlayAndRecord(23, 20).Record;
    AppendToHistory(HistoryPath, kept);
    LeaveGameInProgress(Directory.Path(), late.Record, 40);
    LeaveGameInProgress(Directory.Path(), early.Record, 50);

    const std::vector<TGameRecord> expected = {InterruptedAfter(early, 50), InterruptedAfter(late, 40)};
    EXPECT_EQ(FindGamesInProgress(HistoryPath).Interrupted, expected);
    EXPECT_EQ(History(), (std::vector<TGameRecord>{kept, expected[0], expected[1]}));
}

// A program killed after keeping its game in the history and before emptying its file, or a finder killed between
// its append and the removal, leaves a file of a game the history holds: it goes without a second copy.
TEST_F(GameInProgressTest, AGameTheHistoryHoldsAlreadyIsNotAddedAgain)
{
    const TRecordedGame game = PlayAndRecord(8, 100);
    AppendToHistory(HistoryPath, game.Record);
    LeaveGameInProgress(Directory.Path(), game.Record, game.Record.Replay->size());

    const TFoundGames found = FindGamesInProgress(HistoryPath);
    EXPECT_TRUE(found.Interrupted.empty());
    EXPECT_TRUE(found.Problems.empty());
    EXPECT_EQ(History(), std::vector<TGameRecord>{game.Record});
    EXPECT_TRUE(GamesInProgressIn(Directory.Path()).empty());
}

// A program that plays holds its file locked: no start of another copy takes its game, however the game stands,
// and the file goes only with its writer.
TEST_F(GameInProgressTest, TheFileOfALiveWriterIsNeverTaken)
{
    const TRecordedGame game = PlayAndRecord(9, 100);
    std::filesystem::path path;
    {
        TGameInProgressWriter writer(Directory.Path());
        path = writer.Path();
        EXPECT_EQ(path.parent_path(), Directory.Path());
        EXPECT_TRUE(path.filename().string().starts_with(GameInProgressPrefix));
        const auto findNothing = [&](const char* when) {
            SCOPED_TRACE(when);
            const TFoundGames found = FindGamesInProgress(HistoryPath);
            EXPECT_TRUE(found.Interrupted.empty());
            EXPECT_TRUE(found.Problems.empty());
            EXPECT_TRUE(std::filesystem::exists(path));
        };
        findNothing("before its first game");
        writer.Start(game.Record.Seed, game.Record.StartUtcMs);
        for (const std::vector<TGameEvent>& part : EventParts(*game.Record.Replay, 60))
            writer.Add(part);
        writer.Flush();
        findNothing("while it plays");
        EXPECT_EQ(FileText(path).Events, InterruptedAfter(game, 60).Replay);

        writer.Finish();
        writer.Flush();
        findNothing("after its game ended");
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        EXPECT_FALSE(std::filesystem::exists(HistoryPath));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Directory.Names().empty());
}

// Two copies of the game in one folder each write their own file, and neither's game is the other's.
TEST_F(GameInProgressTest, TwoWritersInOneFolderKeepTheirOwnGames)
{
    const TRecordedGame first = PlayAndRecord(10, 100);
    const TRecordedGame second = PlayAndRecord(11, 100);
    TGameInProgressWriter one(Directory.Path());
    TGameInProgressWriter other(Directory.Path());
    EXPECT_NE(one.Path(), other.Path());
    one.Start(first.Record.Seed, first.Record.StartUtcMs);
    other.Start(second.Record.Seed, second.Record.StartUtcMs);
    const auto firstParts = EventParts(*first.Record.Replay, 80);
    const auto secondParts = EventParts(*second.Record.Replay, 70);
    for (std::size_t i = 0; i < std::max(firstParts.size(), secondParts.size()); ++i) {
        if (i < firstParts.size())
            one.Add(firstParts[i]);
        if (i < secondParts.size())
            other.Add(secondParts[i]);
    }
    one.Flush();
    other.Flush();

    for (const auto& [writer, game, events] :
        {std::tuple{&one, &first, std::size_t(80)}, std::tuple{&other, &second, std::size_t(70)}}) {
        const TGameInProgressText text = FileText(writer->Path());
        EXPECT_EQ(text.Kind, TGameInProgressText::TKind::Game);
        EXPECT_EQ(text.Seed, game->Record.Seed);
        EXPECT_EQ(text.StartUtcMs, game->Record.StartUtcMs);
        EXPECT_EQ(text.Events, InterruptedAfter(*game, events).Replay);
    }
    EXPECT_TRUE(FindGamesInProgress(HistoryPath).Interrupted.empty());
    EXPECT_EQ(GamesInProgressIn(Directory.Path()).size(), 2u);
}

// A new game starts the file anew: only the events of the game being played are in it.
TEST_F(GameInProgressTest, ANewGameStartsTheFileAnew)
{
    const TRecordedGame first = PlayAndRecord(12, 100);
    const TRecordedGame second = PlayAndRecord(13, 100);
    TGameInProgressWriter writer(Directory.Path());
    writer.Start(first.Record.Seed, first.Record.StartUtcMs);
    writer.Add(*InterruptedAfter(first, 50).Replay);
    writer.Start(second.Record.Seed, second.Record.StartUtcMs);
    for (const std::vector<TGameEvent>& part : EventParts(*second.Record.Replay, 40))
        writer.Add(part);
    writer.Flush();
    const TGameInProgressText text = FileText(writer.Path());
    EXPECT_EQ(text.Seed, second.Record.Seed);
    EXPECT_EQ(text.Events, InterruptedAfter(second, 40).Replay);
    EXPECT_EQ(ReadBytes(writer.Path()),
        GameInProgressHeader(second.Record.Seed, second.Record.StartUtcMs) +
            EncodeReplay(*InterruptedAfter(second, 40).Replay));
}

// A full disk fails the writes on the writer's thread: the game's thread hears nothing of it but the failure the
// writer remembers, the first one, and a new game is written again once there is room.
TEST_F(GameInProgressTest, AFullDiskIsRememberedAndNeverThrown)
{
    const TRecordedGame game = PlayAndRecord(14, 100);
    TGameInProgressWriter writer(Directory.Path());
    writer.Start(game.Record.Seed, game.Record.StartUtcMs);
    writer.Add(*InterruptedAfter(game, 10).Replay);
    writer.Flush();
    EXPECT_FALSE(writer.Failure());

    WholeFileWrite = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    writer.Add({game.Record.Replay->at(10)});
    writer.Flush();
    WholeFileWrite = ::write;
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Russian(),
        "Идущая партия не пишется в файл " + writer.Path().string() + ": на диске нет места.");

    // The events after a failed write would continue a text that may end inside an event.
    writer.Add({game.Record.Replay->at(11)});
    writer.Flush();
    EXPECT_EQ(FileText(writer.Path()).Events, InterruptedAfter(game, 10).Replay);

    writer.Start(game.Record.Seed, game.Record.StartUtcMs);
    writer.Add(*InterruptedAfter(game, 12).Replay);
    writer.Flush();
    EXPECT_EQ(FileText(writer.Path()).Events, InterruptedAfter(game, 12).Replay);
    EXPECT_TRUE(writer.Failure()) << "the first failure stays known";
}

// A file that holds no game goes; one that a kill or a power cut cut short gives the events before the cut; any
// other is kept aside as name.bad with one sentence, and the start goes on.
TEST_F(GameInProgressTest, EveryFileUnderTheNameIsDealtWithWithoutACrash)
{
    const TRecordedGame game = PlayAndRecord(15, 30);
    const std::string header = GameInProgressHeader(game.Record.Seed, game.Record.StartUtcMs);
    const std::string twoEvents = EncodeReplay(*InterruptedAfter(game, 2).Replay);
    // The first figure cannot go left thirty times.
    std::string refusedMoves;
    for (int i = 0; i < 30; ++i)
        refusedMoves += "1L";
    enum TOutcome { Removed, Game, KeptAside };
    struct TCase {
        const char* What;
        std::string Bytes;
        TOutcome Outcome;
    };
    const std::vector<TCase> cases = {
        {"empty", "", Removed},
        {"a header alone", header, Removed},
        {"a header cut short", header.substr(0, 20), Removed},
        {"zeros where a header was written", std::string(header.size(), '\0'), Removed},
        {"a header cut short, then zeros", header.substr(0, 20) + std::string(4076, '\0'), Removed},
        {"a header, then zeros", header + std::string(4096 - header.size(), '\0'), Removed},
        {"cut inside an event", header + twoEvents + "12", Game},
        {"zeros after a power cut", header + twoEvents + std::string(4096, '\0'), Game},
        {"zeros inside an event", header + twoEvents + "3" + std::string(100, '\0'), Game},
        {"a text of another program", "Hello, world!\n", KeptAside},
        {"bytes without a line", "\x01\x02\xFE\xFF", KeptAside},
        {"a later format", "{\"playing\":2,\"seed\":1,\"start\":2}\n800T", KeptAside},
        {"a header without its start", "{\"playing\":1,\"seed\":1}\n800T", KeptAside},
        {"a seed past 64 bits", "{\"playing\":1,\"seed\":18446744073709551616,\"start\":2}\n800T", KeptAside},
        {"a letter of no event", header + twoEvents + "12x5L", KeptAside},
        {"a time past 32 bits", header + "4294967296T", KeptAside},
        {"zeros before events", header + std::string(10, '\0') + twoEvents, KeptAside},
        {"moves the rules refuse", header + refusedMoves, KeptAside},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TScratchDirectory directory;
        const std::filesystem::path history = HistoryFilePath(directory.Path());
        const std::filesystem::path path = directory.Path() / (std::string(GameInProgressPrefix) + "case01");
        WriteBytes(path, c.Bytes);

        const TFoundGames found = FindGamesInProgress(history);
        switch (c.Outcome) {
        case Removed:
            EXPECT_TRUE(found.Interrupted.empty());
            EXPECT_TRUE(found.Problems.empty());
            EXPECT_TRUE(directory.Names().empty());
            break;
        case Game:
            EXPECT_EQ(found.Interrupted, std::vector<TGameRecord>{InterruptedAfter(game, 2)});
            EXPECT_TRUE(found.Problems.empty());
            EXPECT_EQ(directory.Names(), std::vector<std::string>{"history.jsonl"});
            break;
        case KeptAside:
            EXPECT_TRUE(found.Interrupted.empty());
            ASSERT_EQ(found.Problems.size(), 1u);
            EXPECT_EQ(found.Problems[0].Russian(),
                "Файл " + path.string() + " — не запись идущей партии или повреждён; он отложен как " + path.string() +
                    ".bad.");
            EXPECT_EQ(ReadBytes(path.string() + ".bad"), c.Bytes);
            EXPECT_EQ(directory.Names(), std::vector<std::string>{path.filename().string() + ".bad"});
            EXPECT_TRUE(FindGamesInProgress(history).Problems.empty()) << "said once";
            break;
        }
    }
}

// Only regular files are opened at all: a FIFO is never waited for, and a link or a folder under the name is left
// as it is.
TEST_F(GameInProgressTest, AnythingButARegularFileIsLeftAlone)
{
    for (const auto& [kind, make] : OtherThanRegularFiles()) {
        SCOPED_TRACE(kind);
        TScratchDirectory directory;
        make(directory.Path() / (std::string(GameInProgressPrefix) + "other"));
        const std::vector<std::string> names = directory.Names();
        ::alarm(60);
        const TFoundGames found = FindGamesInProgress(HistoryFilePath(directory.Path()));
        ::alarm(0);
        EXPECT_TRUE(found.Interrupted.empty());
        EXPECT_TRUE(found.Problems.empty());
        EXPECT_EQ(directory.Names(), names);
    }
}

// A history that cannot take the game keeps the game in its file for the next start, with one sentence.
TEST_F(GameInProgressTest, AHistoryThatCannotTakeTheGameLeavesItForTheNextStart)
{
    const TRecordedGame game = PlayAndRecord(16, 40);
    std::filesystem::create_directory(HistoryPath);
    LeaveGameInProgress(Directory.Path(), game.Record, 20);
    const TFoundGames found = FindGamesInProgress(HistoryPath);
    EXPECT_TRUE(found.Interrupted.empty());
    ASSERT_EQ(found.Problems.size(), 1u);
    const std::vector<std::string> files = GamesInProgressIn(Directory.Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(found.Problems[0].Russian(),
        "Не удалось прочитать историю партий из файла " + HistoryPath.string() +
            ": это не обычный файл. Прерванная партия осталась в файле " + (Directory.Path() / files[0]).string() +
            " до следующего запуска.");

    std::filesystem::remove(HistoryPath);
    EXPECT_EQ(FindGamesInProgress(HistoryPath).Interrupted, std::vector<TGameRecord>{InterruptedAfter(game, 20)});
    EXPECT_TRUE(GamesInProgressIn(Directory.Path()).empty());
}

} // namespace
