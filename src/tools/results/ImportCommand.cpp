/*
 * Replaces the results with those of a JSON text, taken from a file or from standard input.
 * ReadJson gets the whole text within JsonLimit or reports why it can't, TablesFromJson fills the
 * two tables of a new store, and WriteAndReport saves them last. The existing results are not
 * loaded first, so nothing is merged with them.
 */
#include "tools/ToolLanguage.h"
#include "tools/results/Commands.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/ResultsJson.h"
#include "tools/results/ToolDialogs.h"
#include "tools/results/ToolMessages.h"

#include <optional>

namespace brusvel {

namespace {

// JSON spells a byte of a name as up to six characters, so the largest results file the game reads needs this
// much; nothing larger can be turned into one.
constexpr std::size_t JsonLimit = 8 * TFileResults::MaxFileSize;

// The last block is usually short, which makes read fail, so gcount decides whether bytes still
// came: 70000 bytes arrive as 65536, then 4464, then 0. Nothing is returned when the text passes
// JsonLimit. A read error just ends the loop, so the caller must check bad() before it uses the
// text.
std::optional<std::string> ReadStandardInput(std::istream& in)
{
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, std::size_t(in.gcount()));
        if (text.size() > JsonLimit)
            return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadJson(const std::string& source, TToolStreams streams)
{
    // The limit in whole MiB, for the messages.
    const std::string limit = std::to_string(JsonLimit >> 20);
    if (source == "-") {
        std::optional<std::string> text = ReadStandardInput(streams.In);
        if (!text)
            streams.Err << Say(BRUSVEL_PHRASE("ImportCommand",
                                   "JSON на стандартном вводе больше %1 МиБ: столько результатов не "
                                   "бывает."),
                               {limit})
                        << '\n';
        else if (streams.In.bad())
            streams.Err << Say(BRUSVEL_PHRASE("ImportCommand", "Не удалось прочитать стандартный ввод.")) << '\n';
        else
            return text;
        return std::nullopt;
    }
    TWholeFile stored = ReadResultsFile(source, JsonLimit);
    if (stored.State == TFileState::Present)
        return std::move(stored.Bytes);
    if (stored.State == TFileState::TooLarge)
        streams.Err << Say(BRUSVEL_PHRASE("ImportCommand", "Файл %1 больше %2 МиБ: столько результатов не бывает."),
                           {source, limit})
                    << '\n';
    else
        streams.Err << DescribeUnusable(source, stored) << '\n';
    return std::nullopt;
}

} // namespace

int ImportJson(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<std::string> json = ReadJson(command.Source, streams);
    if (!json)
        return ExitFailure;
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    try {
        // A failure may come with the tables half filled, but the store is then dropped unsaved,
        // so the file keeps its contents.
        TablesFromJson(*json, store.ByRows, store.ByBalls);
    } catch (const EJsonImportError& error) {
        streams.Err << Say(BRUSVEL_PHRASE("ImportCommand", "JSON не принят: %1.\nФайл %2 не изменён."),
                           {error.what(), file.string()})
                    << '\n';
        return ExitFailure;
    }
    streams.Out << WriteAndReport(store, file);
    return ExitSuccess;
}

} // namespace brusvel
