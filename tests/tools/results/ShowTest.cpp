/*
 * Checks what the tool prints when it shows results, as aligned text or as JSON, for sound,
 * missing and damaged files. Tests write a stored file, call Run and compare Out and Err, often to
 * the last space. The last test calls the text helpers directly, without a file. Names are kept in
 * CP1251 as in the file and must come out as UTF-8.
 */
#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"
#include "tools/results/TerminalText.h"

#include <nlohmann/json.hpp>

using namespace brusvel;
using namespace brusvel::test;

namespace {

const std::string Vasya = Utf8ToCp1251("Вася");
// Printed raw, this escape sequence would clear the terminal's screen.
const std::string Anna = Utf8ToCp1251("Анна\x1B[2J");

TEST_F(TResultsToolTest, ShowsBothTablesAlignedByCharactersWithControlBytesVisible)
{
    // The game with -5 rows takes no place by rows but comes third by points, so the two tables
    // differ in length.
    WritePlain(GameFile, GamePlain(RecordGames({{12, 340, Vasya}, {3, 12000, Anna}, {-5, 7, "x"}})));
    ASSERT_EQ(Run({}), 0) << Err;
    EXPECT_EQ(Out,
        "По количеству убранных рядов\n"
        "  Место  Ряды  Баллы  Имя\n"
        "      1    12    340  Вася\n"
        "      2     3  12000  Анна␛[2J\n"
        "\n"
        "По количеству набранных баллов\n"
        "  Место  Ряды  Баллы  Имя\n"
        "      1     3  12000  Анна␛[2J\n"
        "      2    12    340  Вася\n"
        "      3    -5      7  x\n");
    EXPECT_EQ(Err, "");
}

TEST_F(TResultsToolTest, MissingFileShowsEmptyTables)
{
    ASSERT_EQ(Run({PathOf("none.bxr").string()}), 0);
    EXPECT_EQ(Out,
        "По количеству убранных рядов\n  (нет записей)\n\n"
        "По количеству набранных баллов\n  (нет записей)\n");
    EXPECT_NE(Err.find("none.bxr ещё нет"), std::string::npos) << Err;
}

TEST_F(TResultsToolTest, DamagedFilePointsToCheckAndRecover)
{
    // The space in the name makes the quotes necessary: without them a shell would split the
    // suggested commands at it.
    WritePlain(PathOf("my file.bxr"), PlainFile({"12", "x"}));
    for (const auto& args : {std::vector<std::string>{PathOf("my file.bxr").string()},
             std::vector<std::string>{"--json", PathOf("my file.bxr").string()}}) {
        EXPECT_EQ(Run(args), 1);
        EXPECT_EQ(Out, "");
        const std::string quoted = "'" + PathOf("my file.bxr").string() + "'";
        EXPECT_NE(Err.find("повреждён"), std::string::npos) << Err;
        EXPECT_NE(Err.find("brusvel-results --check " + quoted + "\n"), std::string::npos) << Err;
        EXPECT_NE(Err.find("brusvel-results --recover " + quoted + " " + quoted + "\n"), std::string::npos) << Err;
    }
}

// Only the entries before a table's first empty one count, as in the game's window and in the file it saves.
TEST_F(TResultsToolTest, JsonHoldsTheUsedEntriesWithUtf8Names)
{
    // The entry with 9 rows follows an empty one, so it must stay hidden although it would rank
    // above the entry with 5.
    std::vector<std::string> lines = RecordLines(5, 50, Vasya);
    for (const auto& more : {RecordLines(0, 0, "gone"), RecordLines(9, 9, "hidden")})
        lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back(std::string(ResultsMarker));
    WritePlain(GameFile, PlainFile(lines));
    ASSERT_EQ(Run({"--json"}), 0) << Err;
    EXPECT_EQ(nlohmann::json::parse(Out),
        nlohmann::json::parse(R"({"byRows": [{"rows": 5, "points": 50, "name": "Вася"}], "byPoints": []})"));
    // Parsed JSON objects compare equal whatever the order of their keys, so the order is checked
    // on the text itself, with the layout removed.
    std::string ordered = Out;
    std::erase_if(ordered, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(ordered, R"({"byRows":[{"rows":5,"points":50,"name":"Вася"}],"byPoints":[]})");
}

TEST(TerminalTextTest, ControlBytesBecomePicturesAndCountAsOneCharacter)
{
    // The length is given because the text holds a NUL byte. Seven bytes become seven characters:
    // C0 is the Cyrillic А, and 98, which CP1251 leaves unassigned, becomes U+FFFD.
    const std::string shown = TerminalText(std::string("a\0\n\x1F\x7F\xC0\x98", 7));
    EXPECT_EQ(shown, "a␀␊␟␡А\uFFFD");
    EXPECT_EQ(CharacterCount(shown), 7u);
    // The ellipsis comes on top of the limit: five characters are kept and a sixth marks the cut.
    EXPECT_EQ(TerminalLine(std::string(100, 'z'), 5), "zzzzz…");
}

} // namespace
