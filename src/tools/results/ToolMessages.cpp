#include "tools/results/ToolMessages.h"

#include "tools/ToolLanguage.h"
#include "tools/results/ResultsFileAccess.h"

#include <string_view>

namespace brusvel {

std::string ShellWord(const std::filesystem::path& path)
{
    const std::string text = path.string();
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-+=.,:/@%";
    bool quiet = !text.empty();
    for (const char c : text)
        quiet = quiet && (plain.find(c) != std::string_view::npos || static_cast<unsigned char>(c) >= 0x80);
    if (quiet)
        return text;
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

// Without FILE both commands take the game's own file again, so FILE is passed on only when it was given. The
// hints are built by appending: GCC 12 at -O3 mistakes "text" + std::string for an overlapping copy. The words
// before the command are padded in each language, so that the two commands stand one under the other.
std::string Hint(
    TPhraseSource words, std::string hint, const TResultsCommand& command, const std::filesystem::path& file)
{
    if (command.File) {
        hint += ' ';
        hint += ShellWord(file);
    }
    return Say(words, {hint}) + '\n';
}

} // namespace

std::string CheckHint(const TResultsCommand& command, const std::filesystem::path& file)
{
    return Hint(
        BRUSVEL_PHRASE("ToolMessages", "Где и почему:            %1"), "brusvel-results --check", command, file);
}

std::string RecoverHint(const TResultsCommand& command, const std::filesystem::path& file)
{
    std::string hint = "brusvel-results --recover ";
    hint += ShellWord(file);
    return Hint(BRUSVEL_PHRASE("ToolMessages", "Вернуть записи из него:  %1"), std::move(hint), command, file);
}

std::string WriteAndReport(const TFileResults& store, const std::filesystem::path& file)
{
    const std::optional<std::filesystem::path> backup = WriteResults(store, file);
    std::string report = Say(BRUSVEL_PHRASE("ToolMessages", "Записано в %1; %2."), {file.string(), TableSizes(store)});
    if (backup)
        report += ' ' + Say(BRUSVEL_PHRASE("ToolMessages", "Прежний файл сохранён как %1."), {backup->string()});
    return report + '\n';
}

std::string TableSizes(const TFileResults& store)
{
    return Say(BRUSVEL_PHRASE("ToolMessages", "записей по рядам: %1, по баллам: %2"),
        {std::to_string(store.ByRows.UsedEntries()), std::to_string(store.ByBalls.UsedEntries())});
}

} // namespace brusvel
