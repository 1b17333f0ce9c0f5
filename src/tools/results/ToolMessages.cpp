#include "tools/results/ToolMessages.h"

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
// hints are built by appending: GCC 12 at -O3 mistakes "text" + std::string for an overlapping copy.
std::string Hint(std::string hint, const TResultsCommand& command, const std::filesystem::path& file)
{
    if (command.File) {
        hint += ' ';
        hint += ShellWord(file);
    }
    hint += '\n';
    return hint;
}

} // namespace

std::string CheckHint(const TResultsCommand& command, const std::filesystem::path& file)
{
    return Hint("Где и почему:            brusvel-results --check", command, file);
}

std::string RecoverHint(const TResultsCommand& command, const std::filesystem::path& file)
{
    std::string hint = "Вернуть записи из него:  brusvel-results --recover ";
    hint += ShellWord(file);
    return Hint(std::move(hint), command, file);
}

std::string WriteAndReport(const TFileResults& store, const std::filesystem::path& file)
{
    const std::optional<std::filesystem::path> backup = WriteResults(store, file);
    std::string report = "Записано в " + file.string() + "; " + TableSizes(store) + ".";
    if (backup)
        report += " Прежний файл сохранён как " + backup->string() + ".";
    return report + '\n';
}

std::string TableSizes(const TFileResults& store)
{
    return "записей по рядам: " + std::to_string(store.ByRows.UsedEntries()) +
           ", по баллам: " + std::to_string(store.ByBalls.UsedEntries());
}

} // namespace brusvel
