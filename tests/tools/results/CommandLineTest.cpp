/*
 * Covers the command line at three depths: ParseCommandLine alone, the tool called inside the test
 * process through Run, and the built program started through the shell. The first checks the
 * parsed fields, the second the messages on Err and Out, and the third that the exit status really
 * reaches the caller.
 */
#include "ResultsToolFixture.h"

#include "tools/results/CommandLine.h"

#include <cstdio>
#include <sys/wait.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

TEST(CommandLineTest, ParsesEachCommand)
{
    struct TCase {
        std::vector<std::string> Args;
        TResultsAction Action;
        std::string Source;
        std::optional<std::filesystem::path> File;
    };
    // A command may stand before or after the file name, and without one the tool shows the
    // tables. After "--" a name may begin with a dash. An absent file stays nullopt, which differs
    // from an empty name.
    const TCase cases[] = {
        {{}, TResultsAction::Show, "", std::nullopt},
        {{"f"}, TResultsAction::Show, "", "f"},
        {{"--", "-f"}, TResultsAction::Show, "", "-f"},
        {{"--check"}, TResultsAction::Check, "", std::nullopt},
        {{"f", "--json"}, TResultsAction::Json, "", "f"},
        {{"--import", "-"}, TResultsAction::Import, "-", std::nullopt},
        {{"--import", "t.json", "f"}, TResultsAction::Import, "t.json", "f"},
        {{"--recover", "results.bxr.bad"}, TResultsAction::Recover, "results.bxr.bad", std::nullopt},
        {{"-h"}, TResultsAction::Help, "", std::nullopt},
    };
    for (const TCase& c : cases) {
        const TResultsCommand command = ParseCommandLine(c.Args);
        EXPECT_EQ(command.Action, c.Action) << testing::PrintToString(c.Args);
        EXPECT_EQ(command.Source, c.Source) << testing::PrintToString(c.Args);
        EXPECT_EQ(command.File, c.File) << testing::PrintToString(c.Args);
    }
}

// A wrong command line touches nothing, and says why in one line that points to the help.
TEST_F(TResultsToolTest, WrongCommandLinesGiveStatusTwo)
{
    // Two commands that exclude each other are named in the order given. An empty name is an error
    // of its own and does not fall back to the game's file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "неизвестный ключ «--bogus»"},
        {{"--check", "a", "b"}, "лишний аргумент «b»"},
        {{"--json", "--check"}, "ключи --json и --check нельзя давать вместе"},
        {{"--import"}, "--import: не хватает имени файла JSON (или «-»)"},
        {{"--recover"}, "--recover: не хватает имени файла с повреждёнными результатами"},
        {{"--recover", "-"}, "--recover читает повреждённый файл только с диска, не со стандартного ввода"},
        {{"--json", "-"}, "файл результатов нельзя заменить стандартным вводом или выводом"},
        {{""}, "пустое имя файла"},
        {{"--help", "x"}, "лишний аргумент «x»"},
    };
    for (const auto& [args, reason] : cases) {
        EXPECT_EQ(Run(args), 2) << reason;
        EXPECT_EQ(Err, "brusvel-results: " + reason + ". Справка: brusvel-results --help\n");
        EXPECT_EQ(Out, "");
    }
    // Holds after every case above: none of them left a file in the directory.
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{});
}

TEST_F(TResultsToolTest, HelpNamesTheGamesOwnFile)
{
    ASSERT_EQ(Run({"--help"}), 0);
    EXPECT_NE(Out.find("Без ФАЙЛА берётся файл самой игры: " + GameFile.string() + "\n"), std::string::npos);
    EXPECT_NE(Out.find("brusvel-results --recover results.bxr.bad"), std::string::npos);
}

// Returns the exit status, or -1 when the program could not be started or did not exit by itself.
// The arguments go through the shell, so callers must quote paths, and both output streams arrive
// in `output` together.
int RunExecutable(const std::string& arguments, std::string& output)
{
    FILE* pipe = ::popen((std::string(BRUSVEL_RESULTS_EXECUTABLE) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    output.clear();
    char buffer[4096];
    // Reads to the end before pclose, so that the program can finish writing.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real program: its exit statuses, and the game's own file beside it named in its help.
TEST_F(TResultsToolTest, TheExecutableReturnsTheStatuses)
{
    WritePlain(GameFile, GamePlain(RecordGames({{1, 1, "a"}})));
    std::string output;
    EXPECT_EQ(RunExecutable("--check '" + GameFile.string() + "'", output), 0) << output;
    // The key line is in order, but «x» stands where the number of rows belongs.
    WritePlain(GameFile, PlainFile({"x"}));
    EXPECT_EQ(RunExecutable("--check '" + GameFile.string() + "'", output), 1) << output;
    EXPECT_EQ(RunExecutable("--frobnicate", output), 2) << output;
    EXPECT_EQ(RunExecutable("--help", output), 0) << output;
    // `output` still holds the help from the last run. The program looks beside itself, not in the
    // test's directory, which is why the checks above pass the path.
    const std::filesystem::path beside =
        std::filesystem::path(BRUSVEL_RESULTS_EXECUTABLE).parent_path() / "results.bxr";
    EXPECT_NE(output.find(beside.string()), std::string::npos) << output;
}

} // namespace
