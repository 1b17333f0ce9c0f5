// The history file on the disk: appends that survive kills, full disks and odd files, and the rewrite that keeps
// it under its bound.

#include "history/file/HistoryFile.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"
#include "results/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// A game told apart by its seed, with a replay of the given number of events.
TGameRecord Game(std::uint64_t seed, std::size_t events = 20, std::int32_t rows = 1, std::int32_t points = 10,
    std::optional<std::string> name = std::nullopt)
{
    TGameRecord game;
    game.StartUtcMs = 1797491520123 + std::int64_t(seed);
    game.Seed = seed;
    game.Rows = rows;
    game.Points = points;
    game.Figures = 7;
    game.DurationMs = 60000;
    game.KeyPresses = std::int32_t(events / 2);
    game.Name = std::move(name);
    std::vector<TGameEvent> replay;
    for (std::size_t i = 0; i < events; ++i)
        replay.push_back({std::uint32_t(i * 100), i % 2 ? TGameEventKind::Left : TGameEventKind::Tick, true});
    game.Replay = std::move(replay);
    return game;
}

TGameRecord Summary(const TGameRecord& game)
{
    TGameRecord summary = game;
    summary.Replay.reset();
    return summary;
}

std::vector<std::uint64_t> Seeds(const std::vector<TGameRecord>& games)
{
    std::vector<std::uint64_t> seeds;
    for (const TGameRecord& game : games)
        seeds.push_back(game.Seed);
    return seeds;
}

std::vector<std::uint64_t> SeedsWithReplays(const std::vector<TGameRecord>& games)
{
    std::vector<std::uint64_t> seeds;
    for (const TGameRecord& game : games)
        if (game.Replay)
            seeds.push_back(game.Seed);
    return seeds;
}

// Whether the system's list of locks shows this process waiting for an exclusive lock of the folder: the list
// names a lock that a process waits for after "->". None when the list cannot be read.
std::optional<bool> WaitsForTheFolderLock(const std::filesystem::path& directory)
{
    struct stat status {};
    std::ifstream locks("/proc/locks");
    if (::stat(directory.c_str(), &status) != 0 || !locks)
        return std::nullopt;
    const std::string pid = std::to_string(::getpid());
    const std::string inode = ":" + std::to_string(status.st_ino);
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, mode, owner, file;
        fields >> number >> arrow >> kind >> advisory >> mode >> owner >> file;
        if (arrow == "->" && kind == "FLOCK" && mode == "WRITE" && owner == pid && file.ends_with(inode))
            return true;
    }
    return false;
}

class HistoryFileTest : public testing::Test {
protected:
    THistory Read() const
    {
        const THistoryFile file = ReadHistoryFile(Path);
        EXPECT_EQ(file.State, TFileState::Present);
        return file.History;
    }

    TScratchDirectory Directory;
    std::filesystem::path Path = HistoryFilePath(Directory.Path());
};

TEST_F(HistoryFileTest, AppendedGamesAreReadInTheirOrder)
{
    EXPECT_EQ(ReadHistoryFile(Path).State, TFileState::Missing);
    const std::vector<TGameRecord> games = {Game(1), Game(2, 0, 0, 0, Igrok), Summary(Game(3))};
    for (const TGameRecord& game : games)
        AppendToHistory(Path, game);
    const THistory history = Read();
    EXPECT_EQ(history.Games, games);
    EXPECT_EQ(history.SkippedLines, 0u);
    EXPECT_EQ(Path.filename(), "history.jsonl");
}

TEST_F(HistoryFileTest, AMissingFolderIsCreatedForThePlayerAlone)
{
    const std::filesystem::path path = HistoryFilePath(Directory.Path() / "share" / "brusvel");
    AppendToHistory(path, Game(1));
    struct stat status {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(ReadHistoryFile(path).History.Games.size(), 1u);
}

// A write cut short leaves half a line without its LF. The next game must not be joined to it: both the games
// before it and the new one are read, and the cut line is one bad line.
TEST_F(HistoryFileTest, ALineCutShortStaysOneBadLine)
{
    std::string cut = HistoryLine(Game(2));
    cut.resize(cut.size() / 2);
    WriteBytes(Path, HistoryLine(Game(1)) + cut);
    EXPECT_EQ(Seeds(Read().Games), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(Read().SkippedLines, 0u) << "a last line without LF may still be in progress";

    AppendToHistory(Path, Game(3));
    const THistory history = Read();
    EXPECT_EQ(history.Games, (std::vector<TGameRecord>{Game(1), Game(3)}));
    EXPECT_EQ(history.SkippedLines, 1u);
}

// A disk that fills up halfway through the line fails the append with the player's words, keeps every earlier
// game, and the next append works.
TEST_F(HistoryFileTest, AFullDiskFailsTheAppendAndKeepsEveryEarlierGame)
{
    AppendToHistory(Path, Game(1));
    static bool halfWritten;
    halfWritten = false;
    WholeFileWrite = [](int handle, const void* data, std::size_t size) -> ssize_t {
        if (halfWritten) {
            errno = ENOSPC;
            return -1;
        }
        halfWritten = true;
        return ::write(handle, data, size / 2);
    };
    try {
        AppendToHistory(Path, Game(2));
        ADD_FAILURE() << "the append should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "Не удалось добавить партию в историю в файле " + Path.string() + ": на диске нет места");
    }
    WholeFileWrite = ::write;
    EXPECT_EQ(Read().Games, std::vector<TGameRecord>{Game(1)});
    AppendToHistory(Path, Game(3));
    EXPECT_EQ(Read().Games, (std::vector<TGameRecord>{Game(1), Game(3)}));
}

TEST_F(HistoryFileTest, AnythingButARegularFileIsLeftAlone)
{
    const auto kinds = OtherThanRegularFiles();
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        TScratchDirectory directory;
        const std::filesystem::path path = HistoryFilePath(directory.Path());
        make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        const std::vector<std::string> names = directory.Names();

        ::alarm(60); // a FIFO must never be waited for: end the test instead of hanging
        EXPECT_EQ(ReadHistoryFile(path).State, TFileState::NotRegular);
        try {
            AppendToHistory(path, Game(1));
            ADD_FAILURE() << "the append should fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                "Не удалось добавить партию в историю в файле " + path.string() + ": " + NotARegularFileText);
        }
        try {
            AppendNameToHistory(path, {1, 2, Igrok});
            ADD_FAILURE() << "the append should fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                "Не удалось записать имя в историю партий в файле " + path.string() + ": " + NotARegularFileText);
        }
        ::alarm(0);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        EXPECT_EQ(directory.Names(), names);
    }
}

// Root may write anywhere, so these run as another user.
TEST_F(HistoryFileTest, AReadOnlyFolderOrFileFailsTheAppendAndChangesNothing)
{
    struct TCase {
        const char* What;
        bool FileThere;
        mode_t FileMode;
        mode_t FolderMode;
    };
    for (const TCase& c : {TCase{"read-only folder", false, 0, 0500}, TCase{"read-only file", true, 0444, 0700}}) {
        SCOPED_TRACE(c.What);
        TScratchDirectory directory;
        const std::filesystem::path path = HistoryFilePath(directory.Path());
        if (c.FileThere) {
            AppendToHistory(path, Game(1));
            ::chmod(path.c_str(), c.FileMode);
        }
        const std::string before = c.FileThere ? ReadBytes(path) : "";
        ::chmod(directory.Path().c_str(), c.FolderMode);
        const int status = AsAnotherUser(directory.Path(), [&path] {
            try {
                AppendToHistory(path, Game(2));
                return 0;
            } catch (const std::runtime_error& error) {
                return std::string(error.what()) ==
                        "Не удалось добавить партию в историю в файле " + path.string() + ": нет прав доступа"
                    ? 1
                    : 2;
            }
        });
        ::chmod(directory.Path().c_str(), 0700);
        EXPECT_EQ(status, 1) << "0: appended, 2: another error, 3: could not become another user";
        if (c.FileThere) {
            EXPECT_EQ(ReadBytes(path), before);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

// A file beyond what is read is nothing the game wrote; it is moved aside whole (a rename needs no room for a
// copy) and the history starts again with the game being added.
TEST_F(HistoryFileTest, AFileTooLargeToReadIsKeptAsBadAndANewOneStarted)
{
    const auto size = off_t(HistoryReadLimit + 1);
    {
        const int handle = ::open(Path.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(::ftruncate(handle, size), 0); // sparse: costs no disk
        ::close(handle);
    }
    EXPECT_EQ(ReadHistoryFile(Path).State, TFileState::TooLarge);
    AppendToHistory(Path, Game(1));
    EXPECT_EQ(Read().Games, std::vector<TGameRecord>{Game(1)});
    EXPECT_EQ(std::filesystem::file_size(DamagedHistoryPath(Path)), std::uintmax_t(size));
    EXPECT_EQ(Directory.Names(), (std::vector<std::string>{"history.jsonl", "history.jsonl.bad"}));
}

// The tables in results.bxr beside the history, by rows and by points.
void WriteTables(const std::filesystem::path& directory, const std::vector<TRecFileResult>& byRows,
    const std::vector<TRecFileResult>& byPoints)
{
    std::vector<std::string> lines;
    for (const TRecFileResult& entry : byRows)
        for (const std::string& line : RecordLines(entry.Rows, entry.Balls, entry.Name))
            lines.push_back(line);
    lines.push_back(std::string(ResultsMarker));
    for (const TRecFileResult& entry : byPoints)
        for (const std::string& line : RecordLines(entry.Rows, entry.Balls, entry.Name))
            lines.push_back(line);
    WriteResultsFile(directory, PlainFile(lines));
}

// Every summary stays; the replays of the last games and of those standing in either table stay; the others go.
TEST_F(HistoryFileTest, TheRewriteKeepsTheLastReplaysAndThoseInTheTables)
{
    // Game 2 stands in the rows table, game 4 in the points table; game 3 has the points of an entry but
    // another name, and game 1 the name but other points.
    WriteTables(Directory.Path(), {{5, 20, Igrok}}, {{1, 99, "b"}});
    std::vector<TGameRecord> games = {Game(1, 20, 5, 21, Igrok), Game(2, 20, 5, 20, Igrok), Game(3, 20, 1, 99, "c"),
        Game(4, 20, 1, 99, "b"), Game(5), Game(6)};
    std::string bytes;
    for (const TGameRecord& game : games)
        bytes += HistoryLine(game);
    WriteBytes(Path, bytes);
    const THistoryLimits limits{1 << 20, 2, 4};

    // Six replays are within two kept and four to spare: nothing is rewritten.
    EXPECT_EQ(ReadHistoryFile(Path).History.Games, games);
    games.push_back(Game(7));
    AppendToHistory(Path, games.back(), limits);

    const THistory history = Read();
    EXPECT_EQ(Seeds(history.Games), (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(SeedsWithReplays(history.Games), (std::vector<std::uint64_t>{2, 4, 6, 7}));
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(Summary(history.Games[i]), Summary(games[i]));
    EXPECT_EQ(history.Games[1], games[1]);
    EXPECT_EQ(Directory.Names(), (std::vector<std::string>{"history.jsonl", "results.bxr"}))
        << "a file without damage is simply replaced";
}

// The name of a game over follows its line. The rewrite writes every game with its name and no naming line, and
// a game that stands in a table under a name that came that way keeps its replay.
TEST_F(HistoryFileTest, TheRewriteKeepsEveryName)
{
    WriteTables(Directory.Path(), {{5, 20, Igrok}}, {});
    const THistoryLimits limits{1 << 20, 1, 2};
    const auto nameOf = [](const TGameRecord& game, const std::string& name) {
        return TGameNaming{game.Seed, game.StartUtcMs, name};
    };
    AppendToHistory(Path, Game(1, 20, 5, 20), limits);
    AppendNameToHistory(Path, nameOf(Game(1), Igrok));
    AppendToHistory(Path, Game(2, 20, 1, 10, "own"), limits);
    AppendToHistory(Path, Game(3), limits);
    AppendNameToHistory(Path, nameOf(Game(3), "first"));
    AppendNameToHistory(Path, nameOf(Game(3), "second"));
    AppendNameToHistory(Path, nameOf(Game(99), "nobody"));
    EXPECT_EQ(Read().Games.size(), 3u) << "not rewritten yet";
    AppendToHistory(Path, Game(4), limits);

    const std::string bytes = ReadBytes(Path);
    EXPECT_EQ(bytes.find("\"named\""), std::string::npos) << bytes;
    const THistory history = Read();
    EXPECT_EQ(history.Games,
        (std::vector<TGameRecord>{Game(1, 20, 5, 20, Igrok), Summary(Game(2, 20, 1, 10, "own")),
            Summary(Game(3, 20, 1, 10, "second")), Game(4)}));
    EXPECT_EQ(history.SkippedLines, 0u);
    EXPECT_FALSE(std::filesystem::exists(DamagedHistoryPath(Path))) << "a name for no game is no damage";
}

// A writer that could not lock the folder appends all the same, and its naming line may reach the old file after
// the rewrite read it. It is carried over into the new file with the lines before it, and still names
// its game there, whether that game was rewritten or came late itself.
TEST_F(HistoryFileTest, ANameThatComesDuringTheRewriteIsCarriedOver)
{
    const THistoryLimits limits{1 << 20, 1, 0};
    AppendToHistory(Path, Game(1), limits);
    static std::filesystem::path oldFile;
    static int writes;
    oldFile = Path;
    writes = 0;
    // The first write is the appended game's line, the second the new file's bytes: the other copy comes in
    // between the read and the rename.
    WholeFileWrite = [](int handle, const void* data, std::size_t size) -> ssize_t {
        if (++writes == 2) {
            const std::string late = HistoryLine(Game(3)) + NamingLine({1, Game(1).StartUtcMs, "one"}) +
                NamingLine({3, Game(3).StartUtcMs, "three"});
            const int file = ::open(oldFile.c_str(), O_WRONLY | O_APPEND);
            if (file < 0 || ::write(file, late.data(), late.size()) != ssize_t(late.size()))
                return -1;
            ::close(file);
        }
        return ::write(handle, data, size);
    };
    AppendToHistory(Path, Game(2), limits);
    WholeFileWrite = ::write;

    ASSERT_GE(writes, 3) << "the rewrite ran and carried the late lines over";
    const THistory history = Read();
    EXPECT_EQ(history.Games,
        (std::vector<TGameRecord>{Summary(Game(1, 20, 1, 10, "one")), Game(2), Game(3, 20, 1, 10, "three")}));
    EXPECT_EQ(history.SkippedLines, 0u);
}

// Beyond the size, the oldest replays go first, those of the last games and the tables' too, and the newest stay.
TEST_F(HistoryFileTest, TheRewriteDropsTheOldestReplaysWhileTheFileIsTooLarge)
{
    WriteTables(Directory.Path(), {{5, 20, Igrok}}, {});
    std::vector<TGameRecord> games = {Game(1, 400, 5, 20, Igrok), Game(2, 400), Game(3, 400), Game(4, 400)};
    const std::size_t summaries = HistoryLine(Summary(games[0])).size() * 4;
    const std::size_t replay = HistoryLine(games[0]).size() - HistoryLine(Summary(games[0])).size();
    // Room for the summaries and two replays and a half.
    const THistoryLimits limits{summaries + replay * 5 / 2, 10, 10};
    for (const TGameRecord& game : games)
        AppendToHistory(Path, game, limits);

    EXPECT_LE(std::filesystem::file_size(Path), limits.MaxFileSize);
    const THistory history = Read();
    EXPECT_EQ(Seeds(history.Games), (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(SeedsWithReplays(history.Games), (std::vector<std::uint64_t>{3, 4}));
}

// When even the summaries pass the bound, the oldest games go, so that the file can still be read.
TEST_F(HistoryFileTest, TheRewriteDropsTheOldestGamesWhenTheSummariesAlonePassTheBound)
{
    const THistoryLimits limits{HistoryLine(Summary(Game(1))).size() * 3, 10, 10};
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
        AppendToHistory(Path, Summary(Game(seed)), limits);
    EXPECT_EQ(Seeds(Read().Games), (std::vector<std::uint64_t>{3, 4, 5}));
}

// A line that cannot be read would be lost with the rewrite: the old file stays as history.jsonl.bad.
TEST_F(HistoryFileTest, ARewriteOverDamagedLinesKeepsTheOldFileAsBad)
{
    std::string cut = HistoryLine(Game(2));
    cut.resize(cut.size() / 3);
    const std::string bytes = HistoryLine(Game(1)) + "{\"v\":2,\"anything\":[1,2]}\n" + HistoryLine(Game(3)) + cut;
    WriteBytes(Path, bytes);
    AppendToHistory(Path, Game(4), THistoryLimits{1 << 20, 1, 0});

    EXPECT_EQ(ReadBytes(DamagedHistoryPath(Path)), bytes + "\n" + HistoryLine(Game(4)));
    const THistory history = Read();
    EXPECT_EQ(history.SkippedLines, 0u);
    EXPECT_EQ(Seeds(history.Games), (std::vector<std::uint64_t>{1, 3, 4}));
    EXPECT_EQ(SeedsWithReplays(history.Games), (std::vector<std::uint64_t>{4}));
}

// Copies of the game append children's games in a loop and are killed at varying moments, each after its first
// complete append. Every other game is a game over whose name follows it, as the name window gives it. Rewrites
// run often under so small a bound, so kills land in them too. No game that was complete before a kill is lost or
// damaged, no name that was complete is lost, and the history stays readable.
TEST_F(HistoryFileTest, KilledAppendsNeverLoseAnEarlierGameOrName)
{
    const THistoryLimits limits{1 << 20, 3, 2};
    // The children's games: the round in the high half of the seed, the game's number in the low half. Even
    // games are named.
    const auto childGame = [](std::uint64_t seed) { return Game(seed, (seed & 0xFFFFFFFF) % 300); };
    const auto nameOf = [](std::uint64_t seed) { return "n" + std::to_string(seed & 0xFFFFFFFF); };
    AppendToHistory(Path, Game(1), limits);
    std::vector<std::uint64_t> mustStay = {1};
    for (int round = 0; round < 40; ++round) {
        const std::uint64_t firstSeed = std::uint64_t(round + 1) << 32;
        const bool completed = KillAfterFirstWrite(
            [&](const std::function<void()>& firstWriteDone) {
                for (std::uint64_t seed = firstSeed;; ++seed) {
                    const TGameRecord game = childGame(seed);
                    AppendToHistory(Path, game, limits);
                    if (seed % 2 == 0)
                        AppendNameToHistory(Path, {game.Seed, game.StartUtcMs, nameOf(seed)});
                    if (seed == firstSeed)
                        firstWriteDone();
                }
            },
            useconds_t(100 + round * 397 % 8000));
        ASSERT_TRUE(completed) << "a child's first append did not complete within two minutes";
        mustStay.push_back(firstSeed);
    }
    AppendToHistory(Path, Game(2), limits);
    mustStay.push_back(2);

    const THistory history = Read();
    std::vector<std::uint64_t> found;
    for (std::size_t i = 0; i < history.Games.size(); ++i) {
        const TGameRecord& game = history.Games[i];
        const bool child = game.Seed >> 32 != 0;
        TGameRecord expected = child ? childGame(game.Seed) : Game(game.Seed);
        // The name of a child's even game was complete before the child went on to its next game, and that of its
        // first game before the kill's clock started; only its last game may have been killed between its line
        // and its name.
        const bool lastOfItsChild = i + 1 == history.Games.size() || history.Games[i + 1].Seed >> 32 != game.Seed >> 32;
        const bool mayLackItsName = lastOfItsChild && (game.Seed & 0xFFFFFFFF) != 0 && !game.Name;
        if (child && game.Seed % 2 == 0 && !mayLackItsName)
            expected.Name = nameOf(game.Seed);
        EXPECT_EQ(Summary(game), Summary(expected));
        if (game.Replay) {
            EXPECT_EQ(game.Replay, expected.Replay);
        }
        if (std::find(mustStay.begin(), mustStay.end(), game.Seed) != mustStay.end())
            found.push_back(game.Seed);
    }
    EXPECT_EQ(found, mustStay) << "every game complete before a kill, in order";
    EXPECT_EQ(history.Games.back(), Game(2));
}

// Another copy may hold the folder's lock for as long as its machine makes it, here in the middle of a rewrite that
// replaces the file. An append waits for its turn rather than writing into the file about to be replaced, and its
// game then goes into the file that stands at the path.
TEST_F(HistoryFileTest, AnAppendWaitsForItsTurnHoweverLongTheLockIsHeld)
{
    AppendToHistory(Path, Game(1));
    std::optional<TSaveDirectoryLock> otherCopy(std::in_place, Directory.Path());
    ASSERT_TRUE(otherCopy->Held());
    if (!WaitsForTheFolderLock(Directory.Path()).has_value())
        GTEST_SKIP() << "the system's list of locks cannot be read";

    std::atomic<bool> appended{false};
    std::exception_ptr failure;
    std::thread appender([&] {
        try {
            AppendToHistory(Path, Game(2));
        } catch (...) {
            failure = std::current_exception();
        }
        appended = true;
    });
    // However long the lock is held, the append stands waiting for it; the test holds it until it sees so.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!appended && !*WaitsForTheFolderLock(Directory.Path()) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool waited = !appended && *WaitsForTheFolderLock(Directory.Path());
    EXPECT_TRUE(waited) << "the append went on without its turn";
    EXPECT_EQ(ReadBytes(Path), HistoryLine(Game(1)));

    // The other copy's rewrite puts a new file in place of the one the append would have written to.
    ReplaceWholeFile(Path, HistoryLine(Game(1)) + HistoryLine(Game(3)), std::nullopt, &*otherCopy);
    otherCopy.reset();
    appender.join();
    if (failure)
        std::rethrow_exception(failure);
    const THistory history = Read();
    EXPECT_EQ(history.Games, (std::vector<TGameRecord>{Game(1), Game(3), Game(2)}));
    EXPECT_EQ(history.SkippedLines, 0u);
}

// Two copies of the game that end games at the same moments take turns: no line is ever mixed with another.
TEST_F(HistoryFileTest, TwoAppendersNeverMixTheirLines)
{
    const THistoryLimits limits{1 << 20, 20, 5};
    constexpr std::uint64_t Games = 150;
    std::vector<pid_t> children;
    for (std::uint64_t copy = 1; copy <= 2; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (std::uint64_t i = 0; i < Games; ++i)
                    AppendToHistory(Path, Game(copy << 32 | i, 2000 + i), limits);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const THistory history = Read();
    EXPECT_EQ(history.SkippedLines, 0u);
    ASSERT_EQ(history.Games.size(), 2 * Games);
    std::uint64_t next[3] = {0, 0, 0};
    for (const TGameRecord& game : history.Games) {
        const std::uint64_t copy = game.Seed >> 32;
        ASSERT_TRUE(copy == 1 || copy == 2);
        EXPECT_EQ(game.Seed & 0xFFFFFFFF, next[copy]++) << "each copy's games in its order";
        EXPECT_EQ(Summary(game), Summary(Game(game.Seed, 2000 + (game.Seed & 0xFFFFFFFF))));
    }
    EXPECT_FALSE(std::filesystem::exists(DamagedHistoryPath(Path)));
}

} // namespace
