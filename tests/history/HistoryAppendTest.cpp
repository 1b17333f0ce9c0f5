// Appends to the history file that survive kills, full disks, odd files and other copies of the game.

#include "HistoryFileFixture.h"

using namespace brusvel;
using namespace brusvel::test;

namespace {

class HistoryAppendTest : public THistoryFileFixture {};

TEST_F(HistoryAppendTest, AppendedGamesAreReadInTheirOrder)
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

TEST_F(HistoryAppendTest, AMissingFolderIsCreatedForThePlayerAlone)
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
TEST_F(HistoryAppendTest, ALineCutShortStaysOneBadLine)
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
TEST_F(HistoryAppendTest, AFullDiskFailsTheAppendAndKeepsEveryEarlierGame)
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

TEST_F(HistoryAppendTest, AnythingButARegularFileIsLeftAlone)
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
TEST_F(HistoryAppendTest, AReadOnlyFolderOrFileFailsTheAppendAndChangesNothing)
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
TEST_F(HistoryAppendTest, AFileTooLargeToReadIsKeptAsBadAndANewOneStarted)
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
// Copies of the game append children's games in a loop and are killed at varying moments, each after its first
// complete append. Every other game is a game over whose name follows it, as the name window gives it. Rewrites
// run often under so small a bound, so kills land in them too. No game that was complete before a kill is lost or
// damaged, no name that was complete is lost, and the history stays readable.
TEST_F(HistoryAppendTest, KilledAppendsNeverLoseAnEarlierGameOrName)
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
TEST_F(HistoryAppendTest, AnAppendWaitsForItsTurnHoweverLongTheLockIsHeld)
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
TEST_F(HistoryAppendTest, TwoAppendersNeverMixTheirLines)
{
    const THistoryLimits limits{1 << 20, 20, 5};
    constexpr std::uint64_t Games = 150;
    std::vector<TChildProcess> children;
    for (std::uint64_t copy = 1; copy <= 2; ++copy) {
        children.emplace_back([&, copy] {
            for (std::uint64_t i = 0; i < Games; ++i)
                AppendToHistory(Path, Game(copy << 32 | i, 2000 + i), limits);
        });
        ASSERT_TRUE(children.back().Started());
    }
    for (TChildProcess& child : children) {
        const int status = child.Wait();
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
