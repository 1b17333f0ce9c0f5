/*
 * Holds the simulator's command line to its exit statuses, its wording and its choice of stream.
 * Arguments go to ParseCommandLine, which returns a TSimCommand or throws EUsageError, and to
 * RunSim, which turns the error into status 2 and one line on the error stream. The tests give
 * RunSim string streams, so nothing reaches a terminal. The language is shared by the whole
 * process: the tests with Russian wording count on it being Russian, and the one that switches to
 * English switches back.
 */
#include "tools/ToolLanguage.h"
#include "tools/sim/SimCommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string_view>

using namespace brusvel::sim;

namespace {

TEST(CommandLineTest, AWrongCommandLineExitsWithTwoAndOneLineWhy)
{
    // The values lie just outside what is allowed or are not whole numbers: 18446744073709551616
    // is one more than 64 unsigned bits can hold, and 3x must not be read as 3. Others repeat an
    // option, give a value to one that takes none, or join options that exclude each other.
    const std::vector<std::vector<std::string>> wrong = {
        {"--games"},
        {"--games", "0"},
        {"--games", "-3"},
        {"--games", "3x"},
        {"--games", ""},
        {"--seed", "18446744073709551616"},
        {"--seed", "-1"},
        {"--max-figures", "0"},
        {"--moves-per-tick", "0"},
        {"--moves-per-tick", "1.5"},
        {"--json=yes"},
        {"--fast"},
        {"games"},
        {"--games", "2", "--games", "3"},
        {"--soak", "10"},
        {"--gif", "a.gif", "--json"},
        {"--gif", "a.gif", "--games", "2"},
        {"--gif", ""},
    };
    for (const auto& args : wrong) {
        std::string line;
        for (const std::string& arg : args)
            line += arg + ' ';
        SCOPED_TRACE(line);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSim(args, out, err), 2);
        EXPECT_EQ(out.str(), "");
        const std::string message = err.str();
        // The first line break must be the last character, so the message is one complete line. An
        // empty message would pass here, since npos equals size() - 1 for size 0, but the next
        // check catches it.
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        EXPECT_NE(message.find("brusvel-sim --help"), std::string::npos) << message;
    }
}

// The parser throws at the first thing wrong, and the player reads its words after the program's name.
TEST(CommandLineTest, TheFirstFaultIsNamedInItsOwnWords)
{
    // Where a case has two faults, the expected text fixes which is named. An empty --gif name
    // comes before the repeated --json after it, and --games=0 before the unknown --bogus.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--games"}, "у --games нет значения"},
        {{"--games", "3x"}, "у --games неверное значение «3x»: нужно целое от 1 до 1000000"},
        {{"--seed", "-1"}, "у --seed неверное значение «-1»: нужно целое от 0 до 18446744073709551615"},
        {{"--max-figures", "0"}, "у --max-figures неверное значение «0»: нужно целое от 1 до 1000000000000"},
        {{"--json=yes"}, "у --json не бывает значения"},
        {{"--fast"}, "неизвестный параметр «--fast»"},
        {{"games"}, "лишний аргумент «games»"},
        {{"--json", "--json"}, "параметр --json указан дважды"},
        {{"--soak", "10"}, "неизвестный параметр «--soak»"},
        {{"--gif", "a.gif", "--json"}, "--gif не сочетается с --games и --json"},
        {{"--gif", "a.gif", "--games", "2"}, "--gif не сочетается с --games и --json"},
        {{"--gif=", "--json", "--json"}, "у --gif пустое имя файла"},
        {{"--games=0", "--bogus"}, "у --games неверное значение «0»: нужно целое от 1 до 1000000"},
    };
    for (const auto& [args, why] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        try {
            // Reached only when the parser accepts the arguments; without this line such a case
            // would pass the try block unnoticed.
            ParseCommandLine(args);
            ADD_FAILURE() << "no usage error";
        } catch (const brusvel::EUsageError& error) {
            EXPECT_EQ(error.what(), why);
        }
        std::ostringstream out;
        std::ostringstream err;
        // The same arguments once more through RunSim, which must keep the parser's words and add
        // the program's name and the pointer to the help.
        EXPECT_EQ(RunSim(args, out, err), 2);
        EXPECT_EQ(err.str(), "brusvel-sim: " + why + ". Справка: brusvel-sim --help\n");
    }
}

TEST(CommandLineTest, HelpDocumentsTheFormulaAndWinsOverTheRest)
{
    std::ostringstream out;
    std::ostringstream err;
    // --games 0 is an error by itself, yet --help after it still gives status 0 and leaves the
    // error stream empty.
    EXPECT_EQ(RunSim({"--games", "0", "--help"}, out, err), 0);
    EXPECT_NE(out.str().find("4,500158825"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST(CommandLineTest, ValuesMayFollowAnEqualsSign)
{
    const TSimCommand command = ParseCommandLine({"--games=4", "--seed=9", "--moves-per-tick=2", "--max-figures=50"});
    EXPECT_EQ(command.Games, 4);
    EXPECT_EQ(command.Seed, 9u);
    EXPECT_EQ(command.Play.MovesPerTick, 2);
    EXPECT_EQ(command.Play.MaxFigures, 50);
}

} // namespace

namespace {

// The help, a message and the games' table in English, and the same run's JSON as in Russian.
TEST(CommandLineTest, SpeaksEnglishWhenTheEnvironmentAsksForIt)
{
    brusvel::ChooseToolLanguage(
        [](const char* name) -> const char* { return std::string_view(name) == "LANGUAGE" ? "en" : nullptr; });
    // Several runs write to the same help and err streams, so their texts are searched for a part
    // and not compared whole.
    std::ostringstream help, table, json, err;
    EXPECT_EQ(RunSim({"--help"}, help, err), 0);
    // The fixed seed and the limit of 20 figures make the run short and repeatable, which the
    // comparison of the two JSON texts relies on.
    EXPECT_EQ(RunSim({"--games", "1", "--seed", "3", "--max-figures", "20"}, table, err), 0);
    EXPECT_EQ(RunSim({"--games", "1", "--seed", "3", "--max-figures", "20", "--json"}, json, err), 0);
    EXPECT_EQ(RunSim({"--frobnicate"}, help, err), 2);
    // Streams of its own, because this message is compared to the last character. The status is 1
    // and not 2: the command line is right, and the writing fails.
    std::ostringstream gifOut, gifErr;
    EXPECT_EQ(RunSim({"--gif", "/nonexistent/a.gif"}, gifOut, gifErr), 1);
    // Russian again, for the JSON run below and for tests that follow in this process. The checks
    // above are EXPECT and not ASSERT, so a failed one does not skip this line.
    brusvel::ChooseToolLanguage([](const char*) -> const char* { return nullptr; });
    std::ostringstream russianJson;
    EXPECT_EQ(RunSim({"--games", "1", "--seed", "3", "--max-figures", "20", "--json"}, russianJson, err), 0);

    EXPECT_NE(help.str().find("play N games (by default 1, seed 1)"), std::string::npos) << help.str();
    EXPECT_NE(table.str().find("  game     rows      points  figures     ticks  end\n"), std::string::npos)
        << table.str();
    EXPECT_NE(table.str().find("figure limit\nRows: mean "), std::string::npos) << table.str();
    EXPECT_NE(err.str().find("brusvel-sim: unknown option “--frobnicate”. Help: brusvel-sim --help"), std::string::npos)
        << err.str();
    // The GIF writer's own words too, down to the system's reason.
    EXPECT_EQ(gifErr.str(),
        "brusvel-sim: could not write /nonexistent/a.gif: could not open /nonexistent/a.gif: "
        "No such file or directory\n");
    EXPECT_EQ(json.str(), russianJson.str());
}

} // namespace
