// The rewrite that keeps the history file under its bound.

#include "HistoryFileFixture.h"

using namespace brusvel;
using namespace brusvel::test;

namespace {

class HistoryRewriteTest : public THistoryFileFixture {};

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
TEST_F(HistoryRewriteTest, TheRewriteKeepsTheLastReplaysAndThoseInTheTables)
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
TEST_F(HistoryRewriteTest, TheRewriteKeepsEveryName)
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
TEST_F(HistoryRewriteTest, ANameThatComesDuringTheRewriteIsCarriedOver)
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
TEST_F(HistoryRewriteTest, TheRewriteDropsTheOldestReplaysWhileTheFileIsTooLarge)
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
TEST_F(HistoryRewriteTest, TheRewriteDropsTheOldestGamesWhenTheSummariesAlonePassTheBound)
{
    const THistoryLimits limits{HistoryLine(Summary(Game(1))).size() * 3, 10, 10};
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
        AppendToHistory(Path, Summary(Game(seed)), limits);
    EXPECT_EQ(Seeds(Read().Games), (std::vector<std::uint64_t>{3, 4, 5}));
}

// A line that cannot be read would be lost with the rewrite: the old file stays as history.jsonl.bad.
TEST_F(HistoryRewriteTest, ARewriteOverDamagedLinesKeepsTheOldFileAsBad)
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

} // namespace
