// A continued game in the history file: its later line takes the place of the earlier one, the player's refusal to
// continue is a line of its own, and the reader that starts from the file's end gives the same last game as the
// reader of the whole file, whatever the bytes.

#include "history/file/HistoryFile.h"
#include "history/file/LatestGame.h"
#include "results/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

constexpr std::int64_t LineStart = 1797491520123;

// One line of a game, told apart from other lines of the same game by its points, as the lines of a game kept again
// after it was continued differ.
TGameRecord LineOfGame(
    std::uint64_t seed, TGameEnd end, std::int32_t points, std::int64_t start = LineStart, std::size_t events = 4)
{
    TGameRecord game;
    game.StartUtcMs = start;
    game.Seed = seed;
    game.End = end;
    game.Figures = points / 10;
    game.Rows = points / 100;
    game.Points = points;
    game.KeyPresses = std::int32_t(events / 2);
    std::vector<TGameEvent> replay;
    // Ticks are always carried out; some moves are refused.
    for (std::size_t i = 0; i < events; ++i)
        replay.push_back({std::uint32_t(i * 37), i % 3 ? EventOf(TMove::Left) : TGameEventKind::Tick, i % 3 != 2});
    game.DurationMs = replay.empty() ? 0 : replay.back().TimeMs + 5;
    game.Replay = std::move(replay);
    return game;
}

TGameRecord Named(TGameRecord game, std::string name)
{
    game.Name = std::move(name);
    return game;
}

std::string NamingOf(const TGameRecord& game, const std::string& name)
{
    return NamingLine({game.Seed, game.StartUtcMs, name});
}

std::string DecliningOf(const TGameRecord& game)
{
    return DecliningLine(KeyOf(game));
}

std::string LineWithoutLf(std::string line)
{
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

// What the whole reader makes of the bytes, in the terms of the reader from the end.
TLatestGame LatestAsParsed(std::string_view bytes)
{
    const THistory history = ParseHistory(bytes);
    if (history.Games.empty())
        return {};
    return {history.Games.back(), history.LastGameDeclined};
}

// A short account of a last game for failure messages: the records themselves print as bytes.
std::string LatestText(const TLatestGame& latest)
{
    if (!latest.Game)
        return "no game";
    std::string line = HistoryLine(*latest.Game);
    if (line.size() > 300)
        line = line.substr(0, 300) + "...";
    return (latest.Declined ? "declined " : "") + line;
}

class ContinuedHistoryTest : public testing::Test {
protected:
    // Writes the bytes as the history and reads its last game from the end.
    void ExpectLatestAsParsed(const std::string& bytes)
    {
        WriteBytes(Path, bytes);
        const TLatestGame expected = LatestAsParsed(bytes);
        const TLatestGame latest = ReadLatestGame(Path);
        EXPECT_EQ(latest, expected) << "read from the end: " << LatestText(latest)
                                    << "\nparsed whole: " << LatestText(expected);
    }

    TScratchDirectory Directory;
    std::filesystem::path Path = HistoryFilePath(Directory.Path());
};

// A game that ended by closing the window or by an interruption may be kept again under its seed and start once it
// was continued: the later line stands for the game, at its own place, so that the last line is the last game. A
// game over or a restart ended the game for good, and a second line under its key is a second game.
TEST_F(ContinuedHistoryTest, ALaterLineOfAGameThatMayGoOnTakesTheEarlierOnesPlace)
{
    using enum TGameEnd;
    const auto g = [](TGameEnd end, std::int32_t points) { return LineOfGame(1, end, points); };
    const auto h = [](TGameEnd end, std::int32_t points) { return LineOfGame(2, end, points); };
    const auto j = [](TGameEnd end, std::int32_t points) { return LineOfGame(3, end, points); };
    const auto lines = [](const std::vector<TGameRecord>& games) {
        std::string bytes;
        for (const TGameRecord& game : games)
            bytes += HistoryLine(game);
        return bytes;
    };
    std::string cutShort = HistoryLine(g(GameOver, 2));
    cutShort.resize(cutShort.size() / 2);
    std::string laterVersion = HistoryLine(g(GameOver, 2));
    laterVersion.replace(laterVersion.find("\"v\":1"), 5, "\"v\":2");
    struct TCase {
        const char* What;
        std::string Bytes;
        std::vector<TGameRecord> Games;
        std::size_t Skipped = 0;
    };
    const std::vector<TCase> cases = {
        {"the games before a continued one keep their names and replays",
            lines({Named(h(GameOver, 5), Igrok), j(Restarted, 6), g(Closed, 1), g(GameOver, 2)}),
            {Named(h(GameOver, 5), Igrok), j(Restarted, 6), g(GameOver, 2)}},
        {"a closed game continued to its game over", lines({g(Closed, 1), h(GameOver, 2), g(GameOver, 3)}),
            {h(GameOver, 2), g(GameOver, 3)}},
        {"an interrupted game continued and closed again", lines({g(Interrupted, 1), h(GameOver, 2), g(Closed, 3)}),
            {h(GameOver, 2), g(Closed, 3)}},
        {"continued again and again: each line takes the place of the one before",
            lines({g(Interrupted, 1), g(Closed, 2), h(Interrupted, 3), g(Interrupted, 4), g(Restarted, 5)}),
            {h(Interrupted, 3), g(Restarted, 5)}},
        {"two games continued in turns, each at its last line's place",
            lines({g(Closed, 1), h(Closed, 2), j(GameOver, 3), g(Closed, 4), h(GameOver, 5)}),
            {j(GameOver, 3), g(Closed, 4), h(GameOver, 5)}},
        {"a game over is never replaced", lines({g(GameOver, 1), g(GameOver, 2), g(Closed, 3)}),
            {g(GameOver, 1), g(GameOver, 2), g(Closed, 3)}},
        {"a restart is never replaced", lines({g(Restarted, 1), g(Closed, 2), g(Interrupted, 3)}),
            {g(Restarted, 1), g(Interrupted, 3)}},
        {"the game over of a continued game is never replaced in its turn",
            lines({g(Closed, 1), g(GameOver, 2), g(Interrupted, 3)}), {g(GameOver, 2), g(Interrupted, 3)}},
        {"another start or another seed is another game",
            lines({g(Closed, 1), LineOfGame(1, GameOver, 2, LineStart + 1), LineOfGame(9, GameOver, 3)}),
            {g(Closed, 1), LineOfGame(1, GameOver, 2, LineStart + 1), LineOfGame(9, GameOver, 3)}},
        {"a damaged line between the two lines changes nothing",
            lines({g(Closed, 1)}) + "garbage\n" + lines({g(GameOver, 2)}), {g(GameOver, 2)}, 1},
        {"a later line cut short replaces nothing", lines({g(Closed, 1), h(GameOver, 3)}) + cutShort,
            {g(Closed, 1), h(GameOver, 3)}},
        {"a later line of another version replaces nothing", lines({g(Closed, 1)}) + laterVersion, {g(Closed, 1)}, 1},
        {"a naming line after the later line names the continued game",
            lines({g(Closed, 1), h(GameOver, 2), g(GameOver, 3)}) + NamingOf(g(GameOver, 3), Igrok),
            {h(GameOver, 2), Named(g(GameOver, 3), Igrok)}},
        {"a naming line names the continued game with other games after it",
            lines({g(Interrupted, 1), g(GameOver, 2), h(GameOver, 3)}) + NamingOf(g(GameOver, 2), "a"),
            {Named(g(GameOver, 2), "a"), h(GameOver, 3)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const THistory history = ParseHistory(c.Bytes);
        EXPECT_EQ(history.Games, c.Games);
        EXPECT_EQ(history.SkippedLines, c.Skipped);
        EXPECT_FALSE(history.LastGameDeclined);
        ExpectLatestAsParsed(c.Bytes);
    }
}

// Many games continued many times, in any order: each game stands once, at its last line's place.
TEST_F(ContinuedHistoryTest, EveryContinuedGameStandsOnceAtItsLastLine)
{
    std::mt19937 random(4711);
    std::string bytes;
    // The last line of each game so far, in the order the reader must give them.
    std::vector<TGameRecord> expected;
    for (std::int32_t line = 1; line <= 2000; ++line) {
        const auto seed = std::uint64_t(random() % 40);
        const TGameRecord game = LineOfGame(seed, random() % 4 ? TGameEnd::Closed : TGameEnd::Interrupted, line);
        bytes += HistoryLine(game);
        std::erase_if(expected, [&game](const TGameRecord& earlier) { return KeyOf(earlier) == KeyOf(game); });
        expected.push_back(game);
    }
    EXPECT_EQ(ParseHistory(bytes).Games, expected);
}

TEST_F(ContinuedHistoryTest, TheDecliningLineHoldsExactlyTheDocumentedFields)
{
    EXPECT_EQ(DecliningLine({1797491520123, 0x0123456789abcdef}),
        "{\"v\":1,\"declined\":\"0123456789abcdef\",\"start\":\"2026-12-17T07:12:00.123Z\"}\n");
    const std::vector<TGameKey> keys = {
        {std::numeric_limits<std::int64_t>::min(), 0},
        {-1, std::numeric_limits<std::uint64_t>::max()},
        {std::numeric_limits<std::int64_t>::max(), 7},
    };
    for (const TGameKey key : keys) {
        const std::string line = DecliningLine(key);
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, ended by LF";
        EXPECT_EQ(ParseHistoryEntry(LineWithoutLf(line)), THistoryEntry(TGameDeclining{key})) << line;
        EXPECT_EQ(ParseHistoryLine(LineWithoutLf(line)), std::nullopt) << "a declining is no game";
        EXPECT_EQ(ParseNamingLine(LineWithoutLf(line)), std::nullopt) << "a declining names no game";
    }
}

// The offer to continue comes for the last game only, so a declining counts only while its game is the last one,
// and only until a later line of that game shows that it was continued after all.
TEST_F(ContinuedHistoryTest, ADecliningLineDeclinesTheLastGameUntilItsNextLine)
{
    using enum TGameEnd;
    const TGameRecord g = LineOfGame(1, Closed, 1);
    const TGameRecord gOver = LineOfGame(1, GameOver, 2);
    const TGameRecord gAgain = LineOfGame(1, Interrupted, 3);
    const TGameRecord h = LineOfGame(2, Closed, 4);
    const TGameRecord elsewhere = LineOfGame(1, Closed, 5, LineStart + 1);
    struct TCase {
        const char* What;
        std::string Bytes;
        bool Declined;
        std::size_t Games;
    };
    const std::vector<TCase> cases = {
        {"declined at once", HistoryLine(g) + DecliningOf(g), true, 1},
        {"declined twice", HistoryLine(g) + DecliningOf(g) + DecliningOf(g), true, 1},
        {"declined, then named", HistoryLine(g) + DecliningOf(g) + NamingOf(g, "a"), true, 1},
        {"declined behind damaged and blank lines", HistoryLine(g) + "garbage\n\n \r\n" + DecliningOf(g), true, 1},
        {"declined, then continued after all", HistoryLine(g) + DecliningOf(g) + HistoryLine(gAgain), false, 1},
        {"declined, continued and declined again",
            HistoryLine(g) + DecliningOf(g) + HistoryLine(gAgain) + DecliningOf(g), true, 1},
        {"declined, then played to its game over", HistoryLine(g) + DecliningOf(g) + HistoryLine(gOver), false, 1},
        {"the last of two games of one key declined", HistoryLine(gOver) + HistoryLine(g) + DecliningOf(g), true, 2},
        {"declined, then another game", HistoryLine(g) + DecliningOf(g) + HistoryLine(h), false, 2},
        {"an earlier game declined", HistoryLine(g) + HistoryLine(h) + DecliningOf(g), false, 2},
        {"a game of the same seed and another start declined", HistoryLine(g) + DecliningOf(elsewhere), false, 1},
        {"a game that is not there declined", HistoryLine(g) + DecliningOf(LineOfGame(9, Closed, 1)), false, 1},
        {"declined before its line", DecliningOf(g) + HistoryLine(g), false, 1},
        {"a declining alone", DecliningOf(g), false, 0},
        {"a declining cut short at the end", HistoryLine(g) + LineWithoutLf(DecliningOf(g)), false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const THistory history = ParseHistory(c.Bytes);
        EXPECT_EQ(history.LastGameDeclined, c.Declined);
        EXPECT_EQ(history.Games.size(), c.Games);
        const bool damaged = c.Bytes.find("garbage") != std::string::npos;
        EXPECT_EQ(history.SkippedLines, damaged ? 1u : 0u) << "a declining of no game here is no damage";
        ExpectLatestAsParsed(c.Bytes);
    }
}

// Each differs from a good declining line in one way: it is a damaged line like any other, and declines nothing.
TEST_F(ContinuedHistoryTest, AMalformedDecliningLineIsSkippedAndDeclinesNothing)
{
    const TGameRecord game = LineOfGame(1, TGameEnd::Closed, 1);
    const std::string good = LineWithoutLf(DecliningOf(game));
    const auto replaced = [&good](std::string_view from, std::string_view to) { return WithReplaced(good, from, to); };
    const std::string seed = "\"0000000000000001\"";
    const std::string start = ",\"start\":\"2026-12-17T07:12:00.123Z\"";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a later version", replaced("\"v\":1", "\"v\":2")},
        {"no version", replaced("\"v\":1,", "")},
        {"no start", replaced(start, "")},
        {"a start without milliseconds", replaced("07:12:00.123Z", "07:12:00Z")},
        {"a seed in capitals", replaced(seed, "\"000000000000000A\"")},
        {"a short seed", replaced(seed, "\"1\"")},
        {"a seed as a number", replaced(seed, "1")},
        {"no seed", replaced(seed, "null")},
        {"a name, which only a naming line carries", replaced(start, start + ",\"name\":\"a\"")},
        {"a field of a game line", replaced(start, start + ",\"rows\":3")},
        {"a member twice", replaced(start, start + start)},
        {"named and declined at once", replaced(start, start + ",\"named\":" + seed)},
        {"cut short", good.substr(0, good.size() / 2)},
    };
    for (const auto& [what, line] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ParseHistoryEntry(line), THistoryEntry(TUnreadableLine{})) << line;
        const std::string bytes = HistoryLine(game) + line + "\n";
        const THistory history = ParseHistory(bytes);
        EXPECT_EQ(history.Games, std::vector<TGameRecord>{game});
        EXPECT_FALSE(history.LastGameDeclined);
        EXPECT_EQ(history.SkippedLines, 1u);
        ExpectLatestAsParsed(bytes);
    }
}

// The declining goes at the end of the file the game keeps, as a name does, and is read back from it.
TEST_F(ContinuedHistoryTest, AnAppendedDecliningIsReadBackFromTheFile)
{
    const TGameRecord first = LineOfGame(1, TGameEnd::GameOver, 1);
    const TGameRecord closed = LineOfGame(2, TGameEnd::Closed, 2);
    AppendToHistory(Path, first);
    AppendToHistory(Path, closed);
    AppendDecliningToHistory(Path, KeyOf(closed));
    EXPECT_EQ(ReadBytes(Path), HistoryLine(first) + HistoryLine(closed) + DecliningOf(closed));
    THistoryFile file = ReadHistoryFile(Path);
    EXPECT_EQ(file.State, TFileState::Present);
    EXPECT_EQ(file.History.Games, (std::vector<TGameRecord>{first, closed}));
    EXPECT_TRUE(file.History.LastGameDeclined);
    EXPECT_EQ(file.History.SkippedLines, 0u);
    EXPECT_EQ(ReadLatestGame(Path), (TLatestGame{closed, true}));

    // Continued after all on another day: the game is offered again.
    const TGameRecord continued = LineOfGame(2, TGameEnd::Closed, 3);
    AppendToHistory(Path, continued);
    file = ReadHistoryFile(Path);
    EXPECT_EQ(file.History.Games, (std::vector<TGameRecord>{first, continued}));
    EXPECT_FALSE(file.History.LastGameDeclined);
    EXPECT_EQ(ReadLatestGame(Path), (TLatestGame{continued, false}));

    // A declining that cannot be written says so, naming the file.
    const std::filesystem::path folder = Directory.Path() / "folder";
    std::filesystem::create_directory(folder);
    try {
        AppendDecliningToHistory(folder, KeyOf(closed));
        ADD_FAILURE() << "a folder took a declining";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("Не удалось записать в историю партий в файле " + folder.string() +
                            ", что партию не продолжили: "))
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The files that the reader from the end meets at its borders: where its parts meet, lines far longer than a part,
// a last line cut short, lines after the last game, and no file at all.
TEST_F(ContinuedHistoryTest, TheLatestGameIsTheLastGameOfTheWholeFile)
{
    using enum TGameEnd;
    const TGameRecord g = LineOfGame(1, Closed, 1);
    const TGameRecord h = LineOfGame(2, Interrupted, 2);
    const TGameRecord gOver = LineOfGame(1, GameOver, 3);
    const TGameRecord longGame = LineOfGame(3, Closed, 4, LineStart, 30000);
    const TGameRecord hugeGame = LineOfGame(4, Interrupted, 5, LineStart, 400000);
    ASSERT_GT(HistoryLine(longGame).size(), std::size_t(64 * 1024));
    ASSERT_GT(HistoryLine(hugeGame).size(), std::size_t(1 << 20));
    const std::string cut = HistoryLine(h).substr(0, HistoryLine(h).size() / 2);
    const std::string longGarbage = std::string(70 * 1024, '{') + "\n";
    const std::string hugeGarbage = std::string((1 << 20) + 4321, 'x') + "\n";
    std::string crlf = HistoryLine(g);
    crlf.insert(crlf.size() - 1, "\r");

    std::vector<std::pair<std::string, std::string>> cases = {
        {"an empty file", ""},
        {"a line break alone", "\n"},
        {"blank lines alone", "\n \n\r\n\t\n"},
        {"one game", HistoryLine(g)},
        {"one game without its line break", LineWithoutLf(HistoryLine(g))},
        {"a game, then a line cut short", HistoryLine(g) + cut},
        {"a game, then a line cut right after its line break", HistoryLine(g) + HistoryLine(h).substr(0, 1)},
        {"names after the last game, the later winning",
            HistoryLine(g) + NamingOf(g, "a") + NamingOf(g, Igrok) + NamingOf(h, "b")},
        {"a name for an earlier game after the last", HistoryLine(g) + HistoryLine(h) + NamingOf(g, "a")},
        {"a name before the last game's line", HistoryLine(g) + NamingOf(g, "a") + HistoryLine(gOver)},
        {"damaged and blank lines after the last game", HistoryLine(h) + "garbage\n\n  \r\n" + cut + "\n" + "{}\n"},
        {"lines of a Windows editor", crlf + crlf},
        {"a declining under names and damage", HistoryLine(g) + DecliningOf(g) + NamingOf(g, "a") + "garbage\n"},
        {"a declining of an earlier game", HistoryLine(g) + HistoryLine(h) + DecliningOf(g)},
        {"a declining, then the game continued", HistoryLine(g) + DecliningOf(g) + HistoryLine(gOver)},
        {"a declining and no game", DecliningOf(g) + NamingOf(g, "a")},
        {"an earlier line of the last game", HistoryLine(g) + HistoryLine(h) + HistoryLine(gOver)},
        {"a damaged line of 70 KiB after the last game", HistoryLine(g) + longGarbage + DecliningOf(g)},
        {"a damaged line over 1 MB after the last game", HistoryLine(h) + NamingOf(h, "a") + hugeGarbage},
        {"a damaged line over 1 MB cut short at the end", HistoryLine(h) + LineWithoutLf(hugeGarbage)},
        {"the last game's line over 64 KiB", HistoryLine(g) + HistoryLine(longGame) + NamingOf(longGame, "a")},
        {"the last game's line over 1 MB", HistoryLine(hugeGame) + DecliningOf(hugeGame)},
        {"a line over 1 MB before a short last game", HistoryLine(hugeGame) + HistoryLine(h)},
        {"the last game's line over 1 MB, cut short", HistoryLine(g) + LineWithoutLf(HistoryLine(hugeGame))},
        {"a line of zeros after the last game", HistoryLine(g) + std::string(100000, '\0') + "\n"},
    };
    // The first part read is the file's last 64 KiB: put a line break on either side of its first byte, once under
    // a damaged line and once under the last game's own line, stretched by its name.
    constexpr std::size_t FirstRead = 64 * 1024;
    for (std::size_t length = FirstRead - 3; length <= FirstRead + 3; ++length) {
        cases.emplace_back("a damaged last line of " + std::to_string(length) + " bytes",
            HistoryLine(g) + std::string(length - 1, 'x') + "\n");
        const std::string plain = HistoryLine(Named(h, ""));
        const std::string stretched = HistoryLine(Named(h, std::string(length - plain.size(), 'a')));
        ASSERT_EQ(stretched.size(), length);
        cases.emplace_back("a last game line of " + std::to_string(length) + " bytes", HistoryLine(g) + stretched);
        cases.emplace_back("a last game line of " + std::to_string(length) + " bytes, then a name",
            HistoryLine(g) + stretched + NamingOf(h, "n"));
    }
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ExpectLatestAsParsed(bytes);
    }
    // The outcomes that the comparison above rests on, for a few of the files.
    WriteBytes(Path, HistoryLine(g) + NamingOf(g, "a") + NamingOf(g, Igrok) + NamingOf(h, "b"));
    EXPECT_EQ(ReadLatestGame(Path), (TLatestGame{Named(g, Igrok), false}));
    WriteBytes(Path, HistoryLine(hugeGame) + DecliningOf(hugeGame));
    EXPECT_EQ(ReadLatestGame(Path), (TLatestGame{hugeGame, true}));
    WriteBytes(Path, HistoryLine(g) + LineWithoutLf(HistoryLine(hugeGame)));
    EXPECT_EQ(ReadLatestGame(Path), (TLatestGame{g, false}));

    std::filesystem::remove(Path);
    EXPECT_EQ(ReadLatestGame(Path), TLatestGame{}) << "a missing file";
}

// Only a regular file is read, and a FIFO is never waited for.
TEST_F(ContinuedHistoryTest, AnythingButARegularFileHasNoLatestGame)
{
    for (const auto& [kind, make] : OtherThanRegularFiles()) {
        SCOPED_TRACE(kind);
        TScratchDirectory directory;
        const std::filesystem::path path = HistoryFilePath(directory.Path());
        make(path);
        ::alarm(120);
        EXPECT_EQ(ReadLatestGame(path), TLatestGame{});
        ::alarm(0);
    }
}

// A file past the read limit is no history the game wrote, however good its last line: the whole reader gives no
// games of it, and neither does the reader from the end.
TEST_F(ContinuedHistoryTest, AFileTooLargeToReadHasNoLatestGame)
{
    const std::string last = HistoryLine(LineOfGame(1, TGameEnd::Closed, 1));
    const auto size = off_t(HistoryReadLimit + 1);
    {
        const int handle = ::open(Path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(::ftruncate(handle, size), 0); // sparse: costs no disk
        ASSERT_EQ(::pwrite(handle, last.data(), last.size(), size - off_t(last.size())), ssize_t(last.size()));
        ::close(handle);
    }
    EXPECT_EQ(ReadHistoryFile(Path).State, TFileState::TooLarge);
    EXPECT_EQ(ReadLatestGame(Path), TLatestGame{});
}

// One history file as crashes, editors and copies of the game may leave it: lines of three games (two of them of
// one seed), their names and declinings, damaged, blank and long lines in any order, the last one perhaps cut
// short.
std::string RandomHistoryBytes(std::mt19937& random)
{
    const auto below = [&random](std::uint32_t bound) { return random() % bound; };
    const TGameKey keys[] = {{LineStart, 1}, {LineStart, 2}, {LineStart + 1, 1}, {LineStart, 99}};
    const TGameEnd ends[] = {TGameEnd::GameOver, TGameEnd::Restarted, TGameEnd::Closed, TGameEnd::Interrupted};
    const auto gameLine = [&](std::size_t events) {
        const TGameKey key = keys[below(3)];
        TGameRecord game = LineOfGame(key.Seed, ends[below(4)], std::int32_t(below(1000)), key.StartUtcMs, events);
        if (below(3) == 0)
            game.Name = "g" + std::to_string(below(10));
        return HistoryLine(game);
    };
    const auto goodLine = [&]() -> std::string {
        switch (below(6)) {
        case 0:
        case 1:
        case 2: return gameLine(below(8));
        case 3: {
            const TGameKey key = keys[below(4)];
            return NamingLine({key.Seed, key.StartUtcMs, "n" + std::to_string(below(10))});
        }
        default: return DecliningLine(keys[below(4)]);
        }
    };
    std::string bytes;
    const std::uint32_t lines = below(14);
    for (std::uint32_t i = 0; i < lines; ++i) {
        switch (below(12)) {
        case 0: bytes += goodLine().substr(0, below(60)) + "\n"; break;
        case 1: bytes += "garbage\n"; break;
        case 2: {
            std::string line = goodLine();
            line.replace(line.find("\"v\":1"), 5, "\"v\":2");
            bytes += line;
            break;
        }
        case 3: {
            static const char* const Blanks[] = {"\n", " \n", "\r\n", " \t\r\n"};
            bytes += Blanks[below(4)];
            break;
        }
        case 4: {
            std::string line = goodLine();
            line.insert(line.size() - 1, "\r");
            bytes += line;
            break;
        }
        case 5:
            // Now and then a line longer than the part the reader takes first.
            if (below(8) == 0)
                bytes += below(2) ? std::string(70000 + below(1000), '[') + "\n" : gameLine(25000 + below(500));
            else
                bytes += goodLine();
            break;
        default: bytes += goodLine(); break;
        }
    }
    // A write cut short at the end, or one in progress.
    if (below(3) == 0) {
        const std::string line = goodLine();
        bytes += below(2) ? LineWithoutLf(line) : line.substr(0, below(std::uint32_t(line.size())));
    }
    return bytes;
}

TEST_F(ContinuedHistoryTest, TheLatestGameIsTheLastGameOfAnyRandomFile)
{
    std::mt19937 random(20261217);
    std::size_t withGame = 0;
    std::size_t declined = 0;
    for (int file = 0; file < 400; ++file) {
        const std::string bytes = RandomHistoryBytes(random);
        SCOPED_TRACE("file " + std::to_string(file) + ":\n" + bytes.substr(0, 3000));
        ExpectLatestAsParsed(bytes);
        const TLatestGame latest = LatestAsParsed(bytes);
        withGame += latest.Game.has_value();
        declined += latest.Declined;
        if (HasFailure())
            break;
    }
    // The files must cover what the comparison is for.
    EXPECT_GT(withGame, 200u);
    EXPECT_GT(declined, 20u);
}

} // namespace
