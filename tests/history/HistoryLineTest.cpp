// One game as one line of the history, and the line that names it later: what is written, what is read back, and
// what is skipped.

#include "history/file/HistoryFile.h"
#include "platform/UtcTime.h"
#include "results/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace brusvel;
using brusvel::test::Igrok;

namespace {

// Checks the text form of the history by writing records as lines, reading them back and
// comparing, then feeding the readers altered lines that they must refuse. The game built here is
// the common start: its line is compared with literal text, the round trips change one part of it
// at a time, and the refusal tests replace a piece of its good line. Writers end a line with LF
// while the single-line readers are given it without, so the tests strip it in between. The later
// tests join lines into whole files to check which game a naming line reaches and which lines
// count as skipped. When the environment names a folder for fuzzer seeds, two of the tests also
// save their input there.
TGameRecord SampleGame()
{
    TGameRecord game;
    game.StartUtcMs = 1797491520123;
    game.Seed = 0x0123456789abcdef;
    game.End = TGameEnd::GameOver;
    game.Figures = 72;
    game.Rows = 11;
    game.Points = 1234;
    game.DurationMs = 95000;
    game.PausedMs = 0;
    game.KeyPresses = 310;
    game.Name = Igrok;
    game.Replay = std::vector<TGameEvent>{{800, TGameEventKind::Tick, true}, {920, EventOf(TMove::Left), true}};
    return game;
}

std::string WithoutLf(std::string line)
{
    // The check for an empty line comes first because back() has no meaning on an empty string.
    // One LF at most is taken off, and a CR before it stays.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

TEST(HistoryLineTest, TheLineHoldsExactlyTheDocumentedFields)
{
    // The literal fixes the order of the fields as well as their values. Replay times are written
    // as the gap since the event before: 800 stays 800 and 920 becomes 920 - 800 = 120, which
    // gives 800T120L. The seed is sixteen hex digits in quotes, leading zero included.
    EXPECT_EQ(HistoryLine(SampleGame()),
        "{\"v\":1,\"start\":\"2026-12-17T07:12:00.123Z\",\"seed\":\"0123456789abcdef\",\"end\":\"gameover\","
        "\"figures\":72,\"rows\":11,\"points\":1234,\"duration_ms\":95000,\"paused_ms\":0,\"keys\":310,"
        "\"name\":\"Игрок\",\"replay\":\"800T120L\"}\n");
    // A missing name or replay is written as null and its field stays in the line. The reader
    // depends on that, since a line without the name field is refused further down.
    TGameRecord bare = SampleGame();
    bare.Name.reset();
    bare.Replay.reset();
    bare.End = TGameEnd::Closed;
    const std::string line = HistoryLine(bare);
    EXPECT_NE(line.find("\"end\":\"close\","), std::string::npos) << line;
    EXPECT_NE(line.find("\"name\":null,\"replay\":null}\n"), std::string::npos) << line;
    bare.End = TGameEnd::Interrupted;
    EXPECT_NE(HistoryLine(bare).find("\"end\":\"interrupted\","), std::string::npos);
}

// Each case goes through HistoryLine and ParseHistoryLine and must come back equal, so a value
// that the text cannot carry exactly shows up here.
TEST(HistoryLineTest, EveryGameComesBackAsItWas)
{
    // Starts at 1 and skips 0x98, so the name has 254 characters, among them quotes, backslashes,
    // LF, CR and the bytes above 127 that need converting to UTF-8.
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != 0x98) // unassigned in code page 1251: no name the game takes holds it
            everyByte += char(byte);
    const auto named = [](std::string name) {
        TGameRecord game = SampleGame();
        game.Name = std::move(name);
        return game;
    };
    // Takes a callable, so a case states just the field it changes and the rest stays as in the
    // sample.
    const auto with = [](auto change) {
        TGameRecord game = SampleGame();
        change(game);
        return game;
    };
    constexpr auto Int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto UInt32Max = std::numeric_limits<std::uint32_t>::max();
    // The names here hold characters that have a meaning in JSON or in the file itself. One of
    // them contains the end of a line and the start of another, which must stay plain text within
    // the name. An empty name and an empty replay are cases apart from a missing one: they must
    // not come back as null.
    const std::vector<std::pair<const char*, TGameRecord>> cases = {
        {"quotes and backslashes", named("\"a\\\"b\\\\\" \\u0041 \\")},
        {"line breaks and control characters", named("\r\n\n\r\t\x01\x1F\x7F end")},
        {"Cyrillic", named(Igrok + " \xB8\xA8 \xFF")},
        {"every byte but NUL", named(everyByte)},
        {"an empty name", named("")},
        {"a name that looks like the rest of a line", named("\",\"replay\":null}\n{\"v\":1")},
        {"no name", with([](TGameRecord& game) { game.Name.reset(); })},
        {"no replay", with([](TGameRecord& game) { game.Replay.reset(); })},
        {"an empty replay", with([](TGameRecord& game) { game.Replay = std::vector<TGameEvent>{}; })},
        {"every kind of event", with([](TGameRecord& game) {
             // Two events share the time 5, so a gap of 0 has to survive, and the last gap is
             // 4294967295 - 11 = 4294967284, close to the top of 32 bits. The flag takes both
             // values, so it must come back as well.
             game.Replay = std::vector<TGameEvent>{{0, TGameEventKind::Tick, true}, {5, EventOf(TMove::Left), false},
                 {5, EventOf(TMove::Right), true}, {7, EventOf(TMove::Turn), false}, {9, EventOf(TMove::Down), true},
                 {10, EventOf(TMove::Drop), false}, {11, TGameEventKind::PauseBegin, true},
                 {UInt32Max, TGameEventKind::PauseEnd, true}};
         })},
        {"restarted", with([](TGameRecord& game) { game.End = TGameEnd::Restarted; })},
        {"closed", with([](TGameRecord& game) { game.End = TGameEnd::Closed; })},
        {"interrupted", with([](TGameRecord& game) { game.End = TGameEnd::Interrupted; })},
        {"smallest numbers", with([&](TGameRecord& game) {
             // The lowest 64-bit time falls far before year 0, which brings in the signed form of
             // the year. The durations are unsigned, so their smallest value is 0 and not a
             // negative number.
             game.StartUtcMs = std::numeric_limits<std::int64_t>::min();
             game.Seed = 0;
             game.Figures = game.Rows = game.Points = game.KeyPresses = Int32Min;
             game.DurationMs = game.PausedMs = 0;
         })},
        {"largest numbers", with([&](TGameRecord& game) {
             game.StartUtcMs = std::numeric_limits<std::int64_t>::max();
             game.Seed = std::numeric_limits<std::uint64_t>::max();
             game.Figures = game.Rows = game.Points = game.KeyPresses = Int32Max;
             game.DurationMs = game.PausedMs = UInt32Max;
         })},
        {"a moment before 1970", with([](TGameRecord& game) { game.StartUtcMs = -1; })},
        {"the first moment of year 0", with([](TGameRecord& game) { game.StartUtcMs = -62167219200000; })},
    };
    // These lines are where the fuzzer of the history reader starts from (scripts/run-fuzz).
    const char* seeds = std::getenv("BRUSVEL_FUZZ_SEEDS");
    // Collects the lines of all cases, so that the fuzzer also gets one file with many games in
    // it.
    std::string wholeFile;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, game] = cases[i];
        SCOPED_TRACE(what);
        const std::string line = HistoryLine(game);
        wholeFile += line;
        // Without the variable nothing is written, and the checks below run the same either way.
        if (seeds)
            std::ofstream(std::filesystem::path(seeds) / ("game-" + std::to_string(i)), std::ios::binary) << line;
        // Stops the test before the next check could pass by accident: on an empty line find gives
        // npos, and size() - 1 wraps around to that same value.
        ASSERT_FALSE(line.empty());
        // The first LF being the last character proves that there is just one, so a line break
        // inside a name was escaped. A raw one would split the game into two lines for the reader
        // of the whole file.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, ended by LF";
        EXPECT_EQ(line.find('\r'), std::string::npos);
        // The reader gives an optional, and an empty one never equals a game, so a refused line
        // fails here too.
        EXPECT_EQ(ParseHistoryLine(WithoutLf(line)), game) << line;
    }
    if (seeds)
        std::ofstream(std::filesystem::path(seeds) / "every-game", std::ios::binary) << wholeFile;
}

// Each pair is checked in both directions, from milliseconds to text and back.
TEST(HistoryLineTest, TimesAreUtcWithMilliseconds)
{
    // The pairs sit on both sides of the edges. Minus one must round down into 1969 and not
    // towards zero. Years 0000 to 9999 take four digits, and one millisecond past either end
    // switches to a sign and six digits. The year 2000 has a leap day because it divides by 400.
    const std::vector<std::pair<std::int64_t, const char*>> cases = {
        {0, "1970-01-01T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {951825600000, "2000-02-29T12:00:00.000Z"},
        {1797491520123, "2026-12-17T07:12:00.123Z"},
        {253402300799999, "9999-12-31T23:59:59.999Z"},
        {253402300800000, "+010000-01-01T00:00:00.000Z"},
        {-62135596800000, "0001-01-01T00:00:00.000Z"},
        {-62167219200000, "0000-01-01T00:00:00.000Z"},
        {-62167219200001, "-000001-12-31T23:59:59.999Z"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(UtcTimeText(ms), text);
        EXPECT_EQ(ParseUtcTimeText(text), ms) << text;
    }
    // The same moments as the standard library's calendar gives them.
    using namespace std::chrono;
    // 17 December 2026 is day 20804 since 1970. Its time of day adds 7 * 60 + 12 = 432 minutes, or
    // 25920000 ms, and then 123, which makes 1797491520123, the start of the sample game.
    const sys_days day = year(2026) / December / 17;
    EXPECT_EQ(ParseUtcTimeText("2026-12-17T07:12:00.123Z"),
        duration_cast<milliseconds>(day.time_since_epoch()).count() + ((7 * 60 + 12) * 60) * 1000 + 123);
}

TEST(HistoryLineTest, OtherTimesAreNotRead)
{
    // The refused texts include near misses of the accepted form: a sign before a four-digit year,
    // five digits without a sign, and 29 February in 2100, which divides by 100 but not by 400. A
    // year of twelve nines would overflow 64-bit milliseconds, and thirteen zeros are refused
    // although their value is just 0.
    for (const char* text :
        {"2026-12-17T07:12:00Z", "2026-12-17T07:12:00.123", "2026-12-17t07:12:00.123Z", "2026-12-17T07:12:00.123+03:00",
            "2026-12-17 07:12:00.123Z", "2026-02-29T00:00:00.000Z", "2100-02-29T00:00:00.000Z",
            "2026-13-01T00:00:00.000Z", "2026-00-01T00:00:00.000Z", "2026-12-32T00:00:00.000Z",
            "2026-12-17T24:00:00.000Z", "2026-12-17T07:60:00.000Z", "2026-12-17T07:12:60.000Z",
            "+2026-12-17T07:12:00.123Z", "12026-12-17T07:12:00.123Z", "+999999999999-01-01T00:00:00.000Z",
            "-999999999999-01-01T00:00:00.000Z", "+0000000000000-01-01T00:00:00.000Z", "2026-12-17T07:12:00.1234Z", ""})
        EXPECT_EQ(ParseUtcTimeText(text), std::nullopt) << text;
}

// Each of these lines differs from a good one in one way; none is a game of version 1.
TEST(HistoryLineTest, ALineThatIsNotAGameOfThisVersionIsNotRead)
{
    const std::string good = WithoutLf(HistoryLine(SampleGame()));
    // The unchanged line has to be readable first, or the refusals below would prove nothing about
    // the one change each of them makes.
    ASSERT_TRUE(ParseHistoryLine(good));
    const auto replaced = [&good](std::string_view from, std::string_view to) { return WithReplaced(good, from, to); };
    // Some of these hold the right value in the wrong form: 11.0 equals 11, and 81985529216486895
    // is the same seed in decimal. The range cases go one past the limit, 2147483648 for signed
    // and 4294967296 for unsigned fields. The NUL case gives its length of 3, because a plain
    // literal would end at the NUL. The nested brackets must be refused without exhausting the
    // stack.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a later version", replaced("\"v\":1", "\"v\":2")},
        {"a version as text", replaced("\"v\":1", "\"v\":\"1\"")},
        {"no version", replaced("\"v\":1,", "")},
        {"no name", replaced(",\"name\":\"Игрок\"", "")},
        {"a field of another version", replaced("\"keys\":310", "\"keys\":310,\"level\":3")},
        {"a field twice", replaced("\"rows\":11", "\"rows\":11,\"rows\":12")},
        {"rows as text", replaced("\"rows\":11", "\"rows\":\"11\"")},
        {"a fraction", replaced("\"rows\":11", "\"rows\":11.0")},
        {"an exponent", replaced("\"rows\":11", "\"rows\":1e1")},
        {"a leading zero", replaced("\"rows\":11", "\"rows\":011")},
        {"rows beyond 32 bits", replaced("\"rows\":11", "\"rows\":2147483648")},
        {"a negative duration", replaced("\"duration_ms\":95000", "\"duration_ms\":-1")},
        {"a duration beyond 32 bits", replaced("\"duration_ms\":95000", "\"duration_ms\":4294967296")},
        {"a seed in capitals", replaced("0123456789abcdef", "0123456789ABCDEF")},
        {"a short seed", replaced("0123456789abcdef", "123456789abcdef")},
        {"a seed as a number", replaced("\"0123456789abcdef\"", "81985529216486895")},
        {"an unknown end", replaced("gameover", "lost")},
        {"a damaged replay", replaced("800T120L", "800T120")},
        {"a replay as a list", replaced("\"800T120L\"", "[800,\"T\"]")},
        {"a name as an object", replaced("\"Игрок\"", "{\"text\":\"Игрок\"}")},
        {"a lone surrogate", replaced("Игрок", "\\ud800")},
        {"an unknown escape", replaced("Игрок", "\\x41")},
        {"a raw control character", replaced("Игрок", "a\tb")},
        {"a NUL", replaced("Игрок", std::string("a\0b", 3))},
        {"something after the object", good + "x"},
        {"a second object", good + good},
        {"an array", "[" + good + "]"},
        {"nothing", ""},
        {"an empty object", "{}"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
    };
    // A failure prints at most 300 characters of the line, since the nested case is 200000
    // characters long.
    for (const auto& [what, line] : cases)
        EXPECT_EQ(ParseHistoryLine(line), std::nullopt) << what << ": " << line.substr(0, 300);
    // A write cut short is never taken for a game, wherever it stopped.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_EQ(ParseHistoryLine(good.substr(0, length)), std::nullopt) << length;
}

// The reader must not depend on the writer's own habits: here the fields run backwards, there are
// spaces between them, and a CR follows the object.
TEST(HistoryLineTest, AnyWayOfWritingTheSameJsonIsRead)
{
    TGameRecord game = SampleGame();
    // The expected name ends in a question mark because the escaped surrogate pair in the line
    // stands for one character outside code page 1251. The pair as a whole becomes a single "?",
    // not two.
    game.Name = "A/\"" + Igrok + "?";
    const std::string line =
        " { \"replay\" : \"800T120L\" ,\"name\":\"\\u0041\\/\\\"\\u0418\\u0433\\u0440\\u043e\\u043a\\ud83d\\ude00\", "
        "\"keys\":310,\"paused_ms\":0,\"duration_ms\":95000,\"points\":1234,\"rows\":11,\"figures\":72,"
        "\"end\":\"gameover\",\"seed\":\"0123456789abcdef\",\"start\":\"2026-12-17T07:12:00.123Z\",\"v\":1}\r";
    EXPECT_EQ(ParseHistoryLine(line), game);
}

TEST(HistoryLineTest, BadLinesAreSkippedWithoutHidingLaterOnes)
{
    TGameRecord first = SampleGame();
    TGameRecord second = SampleGame();
    second.Seed = 2;
    TGameRecord third = SampleGame();
    third.Seed = 3;
    std::string cut = HistoryLine(third);
    cut.resize(cut.size() / 2);
    std::string later = HistoryLine(SampleGame());
    // Apart from its version this line is a copy of the first game, so a reader that overlooked
    // the version would return an extra game.
    later.replace(later.find("\"v\":1"), 5, "\"v\":7");
    // The bad lines stand between two good games, so the second is found only if the reader picks
    // up again after each of them. One is a mebibyte of opening braces. The line of blanks is not
    // counted as skipped, and neither is the half line at the very end, which has no LF yet.
    const std::string bytes = HistoryLine(first) + cut + "\n" + later + "\n  \r\n" + "garbage\n" +
        std::string(1 << 20, '{') + "\n" + HistoryLine(second) + cut;
    const THistory history = ParseHistory(bytes);
    EXPECT_EQ(history.Games, (std::vector<TGameRecord>{first, second}));
    EXPECT_EQ(history.SkippedLines, 4u) << "the cut line, the later version, garbage, the long line";

    // A Windows editor's line ends are read too.
    std::string crlf = HistoryLine(first);
    // Puts the CR just before the final LF, so that the line ends in CR LF.
    crlf.insert(crlf.size() - 1, "\r");
    EXPECT_EQ(ParseHistory(crlf + crlf).Games.size(), 2u);
    EXPECT_EQ(ParseHistory("").Games.size(), 0u);
}

// The sample game told apart by its seed, which also moves its start.
TGameRecord GameNumber(std::uint64_t seed, std::optional<std::string> name = std::nullopt)
{
    TGameRecord game = SampleGame();
    game.Seed = seed;
    game.StartUtcMs += std::int64_t(seed);
    // Also clears the sample's own name when none is given, so a name that a test finds later came
    // from a naming line.
    game.Name = std::move(name);
    return game;
}

// Only the seed and start of the game are used, so it can name a game that the file does not hold.
std::string NameOf(const TGameRecord& game, const std::string& name)
{
    return NamingLine({game.Seed, game.StartUtcMs, name});
}

TEST(HistoryLineTest, TheNamingLineHoldsExactlyTheDocumentedFields)
{
    EXPECT_EQ(NamingLine({0x0123456789abcdef, 1797491520123, Igrok}),
        "{\"v\":1,\"named\":\"0123456789abcdef\",\"start\":\"2026-12-17T07:12:00.123Z\",\"name\":\"Игрок\"}\n");
    // The second name imitates the end of a naming line and the start of another, and has to come
    // back as plain text. The times reach down to the lowest 64-bit value.
    const std::vector<TGameNaming> namings = {
        {0, std::numeric_limits<std::int64_t>::min(), ""},
        {std::numeric_limits<std::uint64_t>::max(), -1, "\",\"name\":null}\n{\"v\":1 \r\n\t\x01"},
        {7, 1797491520123, Igrok + " \xB8\xA8 \xFF"},
    };
    for (const TGameNaming& naming : namings) {
        const std::string line = NamingLine(naming);
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, ended by LF";
        EXPECT_EQ(ParseNamingLine(WithoutLf(line)), naming) << line;
        // The two kinds of line must exclude each other in both directions, because a file mixes
        // them and the reader tells them apart by their fields.
        EXPECT_EQ(ParseHistoryLine(WithoutLf(line)), std::nullopt) << "a name is no game";
    }
    EXPECT_EQ(ParseNamingLine(WithoutLf(HistoryLine(SampleGame()))), std::nullopt) << "a game is no name";
}

// The reader gives each game the name of the last naming line that names it by its seed and start.
TEST(HistoryLineTest, ANamingLineNamesTheLastGameBeforeItWithItsSeedAndStart)
{
    const TGameRecord first = GameNumber(1);
    const TGameRecord second = GameNumber(2);
    TGameRecord sameStartOtherSeed = GameNumber(3);
    sameStartOtherSeed.StartUtcMs = second.StartUtcMs;
    TGameRecord sameSeedOtherStart = second;
    sameSeedOtherStart.StartUtcMs += 1;
    TGameRecord twin = second;
    // Differs from the second game in its points alone. Its seed and start are the same, so a
    // naming line fits both and the order in the file has to decide.
    twin.Points = 5;
    const std::optional<std::string> none;
    const std::string a = "a";
    const std::string b = "b";
    // Names holds what each game should be called once the whole file is read, in the order of the
    // games and not of the naming lines, with none for a game left unnamed.
    struct TCase {
        const char* What;
        std::string Bytes;
        std::vector<std::optional<std::string>> Names;
    };
    // A naming line reaches back over any games in between, but not forward: when it comes before
    // its game, the game stays unnamed. A later name replaces an earlier one, whether that came
    // from another naming line or from the game's own line.
    const std::vector<TCase> cases = {
        {"a file of games alone, as before naming lines", HistoryLine(first) + HistoryLine(GameNumber(2, Igrok)),
            {none, Igrok}},
        {"named at once", HistoryLine(first) + HistoryLine(second) + NameOf(second, a), {none, a}},
        {"named twice: the last name wins",
            HistoryLine(first) + NameOf(first, a) + HistoryLine(second) + NameOf(first, b), {b, none}},
        {"a name for an older game", HistoryLine(first) + HistoryLine(second) + NameOf(first, Igrok), {Igrok, none}},
        {"a name over the one in the game's line", HistoryLine(GameNumber(1, "old")) + NameOf(first, a), {a}},
        {"an empty name", HistoryLine(first) + NameOf(first, ""), {""}},
        {"a name for a game that is not there",
            HistoryLine(first) + NameOf(GameNumber(9), a) + NameOf(sameStartOtherSeed, a) +
                NameOf(sameSeedOtherStart, a),
            {none}},
        {"a name before its game", NameOf(first, a) + HistoryLine(first), {none}},
        {"a name for two games of the same seed and start names the later",
            HistoryLine(second) + HistoryLine(first) + HistoryLine(twin) + NameOf(second, a), {none, none, a}},
        {"every name of many older games",
            [&] {
                std::string bytes;
                for (std::uint64_t seed = 1; seed <= 50; ++seed)
                    bytes += HistoryLine(GameNumber(seed));
                // The names come in the reverse order of the games, so the first one belongs to
                // the newest game and the last to the oldest. The counter is unsigned, but it ends
                // at 0, where the condition fails, before it could wrap around.
                for (std::uint64_t seed = 50; seed >= 1; --seed)
                    bytes += NameOf(GameNumber(seed), std::to_string(seed));
                return bytes;
            }(),
            [] {
                // Follows the games from 1 to 50, although their names were written from 50 down
                // to 1.
                std::vector<std::optional<std::string>> names;
                for (int seed = 1; seed <= 50; ++seed)
                    names.push_back(std::to_string(seed));
                return names;
            }()},
    };
    // These files are where the fuzzer of the history reader starts from too (scripts/run-fuzz).
    const char* seeds = std::getenv("BRUSVEL_FUZZ_SEEDS");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.What);
        if (seeds)
            std::ofstream(std::filesystem::path(seeds) / ("named-" + std::to_string(i)), std::ios::binary) << c.Bytes;
        const THistory history = ParseHistory(c.Bytes);
        std::vector<std::optional<std::string>> names;
        for (const TGameRecord& game : history.Games)
            names.push_back(game.Name);
        EXPECT_EQ(names, c.Names);
        EXPECT_EQ(history.SkippedLines, 0u) << "a name for no game here is no damage";
    }
}

// Each line of the file holds one thing, told by its members alone: the reader of the whole file and the reader from
// its end both go by this, so a line that could be taken for two things would let them disagree.
TEST(HistoryLineTest, EveryLineIsOneKindOfEntry)
{
    const TGameRecord game = SampleGame();
    const std::string gameLine = WithoutLf(HistoryLine(game));
    const std::string namingLine = WithoutLf(NameOf(game, Igrok));
    const std::string decliningLine = WithoutLf(DecliningLine(KeyOf(game)));
    // Inserts before the last character, which is the closing brace only because the LF was taken
    // off. With the LF still there, the member would land outside the object.
    const auto with = [](std::string line, const std::string& member) {
        return line.insert(line.size() - 1, "," + member);
    };
    const THistoryEntry unreadable = TUnreadableLine{};
    // The added members are well formed in themselves, so it is their combination with the others
    // that makes a line unreadable. Blank lines are a kind of their own, apart from unreadable
    // ones. The NUL case is built with a count, which makes it a line of one byte and not an empty
    // string.
    const std::vector<std::tuple<const char*, std::string, THistoryEntry>> cases = {
        {"a game", gameLine, game},
        {"a game from a Windows editor", gameLine + "\r", game},
        {"a naming", namingLine, TGameNaming{game.Seed, game.StartUtcMs, Igrok}},
        {"a declining", decliningLine, TGameDeclining{KeyOf(game)}},
        {"nothing", "", TBlankLine{}},
        {"blanks", " \t \r", TBlankLine{}},
        {"a lone CR", "\r", TBlankLine{}},
        {"garbage", "garbage", unreadable},
        {"a NUL", std::string(1, '\0'), unreadable},
        {"an empty object", "{}", unreadable},
        {"a game that also declines", with(gameLine, "\"declined\":\"0123456789abcdef\""), unreadable},
        {"a game that also names", with(gameLine, "\"named\":\"0123456789abcdef\""), unreadable},
        {"a naming that also declines", with(namingLine, "\"declined\":\"0123456789abcdef\""), unreadable},
        {"a declining with a game's end", with(decliningLine, "\"end\":\"close\""), unreadable},
    };
    for (const auto& [what, line, entry] : cases)
        EXPECT_EQ(ParseHistoryEntry(line), entry) << what << ": " << line;
}

// Each differs from a good naming line in one way: it is a damaged line like any other, and names nothing.
TEST(HistoryLineTest, AMalformedNamingLineIsSkippedAndNamesNothing)
{
    // Seed 1 moves the start by one millisecond, from .123 to .124, and that is the time the
    // replacements below look for.
    const TGameRecord game = GameNumber(1);
    const std::string good = WithoutLf(NameOf(game, Igrok));
    const auto replaced = [&good](std::string_view from, std::string_view to) { return WithReplaced(good, from, to); };
    // The quotes belong to the text that is replaced, so that one case can drop them and leave a
    // bare number.
    const std::string seed = "\"0000000000000001\"";
    // A naming line has to carry a text, so null is damage here, while in a game's line it means
    // that there is no name. The seed in capitals ends in A, because the digits of seed 1 look the
    // same in either case.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no name", replaced(",\"name\":\"Игрок\"", "")},
        {"a null name", replaced("\"Игрок\"", "null")},
        {"a name as a number", replaced("\"Игрок\"", "7")},
        {"no start", replaced(",\"start\":\"2026-12-17T07:12:00.124Z\"", "")},
        {"a start without milliseconds", replaced("07:12:00.124Z", "07:12:00Z")},
        {"a seed in capitals", replaced(seed, "\"000000000000000A\"")},
        {"a short seed", replaced(seed, "\"1\"")},
        {"a seed as a number", replaced(seed, "1")},
        {"a later version", replaced("\"v\":1", "\"v\":2")},
        {"no version", replaced("\"v\":1,", "")},
        {"a field of a game line", replaced("\"v\":1", "\"v\":1,\"rows\":3")},
        {"cut short", good.substr(0, good.size() / 2)},
    };
    for (const auto& [what, line] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ParseNamingLine(line), std::nullopt) << line;
        // The LF after the damaged line matters: a last line without one may still be in the
        // middle of being written and would not be counted as skipped.
        const THistory history = ParseHistory(HistoryLine(game) + line + "\n");
        // Ends the test if the game is missing, because the next check reads the first element.
        ASSERT_EQ(history.Games.size(), 1u);
        EXPECT_EQ(history.Games[0].Name, std::nullopt);
        EXPECT_EQ(history.SkippedLines, 1u);
    }
}

} // namespace
