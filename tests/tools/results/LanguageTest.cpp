/*
 * Checks which environment variable decides the tool's language, and that the language changes the
 * messages and headings but not the JSON. A test passes a made-up environment to ChooseFrom and
 * then calls Run, whose output follows that choice. The choice outlives a single Run and the test
 * itself, so the order matters: choose first, run next, and go back to an empty environment at the
 * end.
 */
#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"
#include "tools/ToolLanguage.h"

#include <map>
#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

using TEnvironment = std::map<std::string, std::string>;

// A variable that the map lacks is answered with nullptr, as getenv does. The pointers handed out
// belong to the map and are good only while it lives.
void ChooseFrom(const TEnvironment& environment)
{
    ChooseToolLanguage([&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

// Each test chooses its own language, and the next one starts in Russian again.
class TToolLanguageTest : public TResultsToolTest {
protected:
    // Google Test calls this after a failed ASSERT too, so a test that stops early does not leave
    // its language to the next one.
    void TearDown() override { ChooseFrom({}); }
};

struct TLanguageCase {
    const char* Name;
    TEnvironment Environment;
    std::vector<std::string> Args;
    int Status;
    // Each must stand in the output (Out and Err together).
    std::vector<std::string> Said;
};

TEST_F(TToolLanguageTest, SpeaksTheLanguageThatTheEnvironmentChooses)
{
    const std::string vasya = Utf8ToCp1251("Вася");
    // The cases with two variables settle the precedence: LANGUAGE=en wins over a Russian LANG,
    // and a Russian LC_ALL wins over an English LANG. LANG=C and an empty environment both give
    // Russian.
    const TLanguageCase cases[] = {
        {"LANGUAGE=en: help", {{"LANGUAGE", "en"}}, {"--help"}, 0,
            {"show both results tables", "Exit status: 0, all done"}},
        {"LANGUAGE=en: a message", {{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, {"--frobnicate"}, 2,
            {"brusvel-results: unknown option “--frobnicate”. Help: brusvel-results --help\n"}},
        {"LANGUAGE=en: headings in English, the name as it is", {{"LANGUAGE", "en"}}, {}, 0,
            {"By the number of rows removed\n  Place  Rows  Points  Name\n      1    12     340  Вася\n"}},
        {"LANG=en_GB: English without LANGUAGE", {{"LANG", "en_GB.UTF-8"}}, {"--check"}, 0,
            {"is sound: the game will accept it; entries by rows: 1, by points: 1."}},
        {"LANG=C: Russian", {{"LANG", "C"}}, {"--help"}, 0, {"показать обе таблицы результатов"}},
        {"LC_ALL=ru before LANG=en: Russian", {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {}, 0,
            {"По количеству убранных рядов\n  Место  Ряды  Баллы  Имя\n"}},
        {"nothing set: Russian", {}, {"--frobnicate"}, 2, {"неизвестный ключ «--frobnicate». Справка:"}},
    };
    WritePlain(GameFile, GamePlain(RecordGames({{12, 340, vasya}})));
    for (const TLanguageCase& c : cases) {
        ChooseFrom(c.Environment);
        EXPECT_EQ(Run(c.Args), c.Status) << c.Name << '\n' << Out << Err;
        for (const std::string& said : c.Said)
            EXPECT_NE((Out + Err).find(said), std::string::npos) << c.Name << '\n' << Out << Err;
    }
}

// The data are the same in every language: JSON keys, names and the end of a game as the history file has it.
TEST_F(TToolLanguageTest, JsonIsTheSameInEveryLanguage)
{
    WritePlain(GameFile, GamePlain(RecordGames({{12, 340, Utf8ToCp1251("Вася")}})));
    ASSERT_EQ(Run({"--json"}), 0) << Err;
    // Copied because the next Run overwrites Out.
    const std::string russian = Out;
    ChooseFrom({{"LANGUAGE", "en"}});
    ASSERT_EQ(Run({"--json"}), 0) << Err;
    EXPECT_EQ(Out, russian);
    EXPECT_NE(Out.find("\"byRows\""), std::string::npos) << Out;
    EXPECT_NE(Out.find("\"name\": \"Вася\""), std::string::npos) << Out;
}

} // namespace
