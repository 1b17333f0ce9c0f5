/*
 * Connects the tests with the game's file format and with the tool, which runs in the same process
 * on string streams and gets GameFile as the game's own file.
 */
#include "ResultsToolFixture.h"

#include "results/ResultsText.h"
#include "tools/results/ResultsTool.h"

#include <sstream>

namespace brusvel::test {

std::string GamePlain(const TGameTables& tables)
{
    return WriteResultsText(tables.ByRows, tables.ByBalls);
}

void WritePlain(const std::filesystem::path& path, std::string plain)
{
    // The same call scrambles and unscrambles, so ReadPlain undoes this by applying it once more.
    ScrambleWhole(plain);
    WriteBytes(path, plain);
}

std::string ReadPlain(const std::filesystem::path& path)
{
    std::string bytes = ReadBytes(path);
    ScrambleWhole(bytes);
    return bytes;
}

TGameTables LoadTables(const std::filesystem::path& path)
{
    TScriptedDialogs dialogs;
    TFileResults store("", dialogs);
    EXPECT_TRUE(store.LoadBytes(ReadBytes(path))) << path;
    return {store.ByRows, store.ByBalls};
}

int TResultsToolTest::Run(const std::vector<std::string>& args, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // The streams are new for each run, so Out and Err hold the last run's text alone.
    const int status = RunResultsTool(args, GameFile, {in, out, err});
    Out = out.str();
    Err = err.str();
    return status;
}

} // namespace brusvel::test
