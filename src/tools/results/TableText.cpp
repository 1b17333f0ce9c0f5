#include "tools/results/TableText.h"

#include "platform/Text.h"
#include "tools/results/TerminalText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace brusvel {

namespace {

constexpr std::size_t NumberColumns = 3;
using TRow = std::array<std::string, NumberColumns + 1>;

std::string Padding(std::size_t width, const std::string& text)
{
    return std::string(width - std::min(width, CharacterCount(text)), ' ');
}

} // namespace

void PrintTable(std::ostream& out, std::string_view heading, const TResultsTable& table)
{
    out << heading << '\n';
    const std::int32_t used = table.UsedEntries();
    if (used == 0) {
        out << "  (нет записей)\n";
        return;
    }
    std::vector<TRow> rows{{"Место", "Ряды", "Баллы", "Имя"}};
    for (std::int32_t number = 1; number <= used; ++number) {
        const TRecFileResult& entry = table[number];
        rows.push_back({IntToStr(number), IntToStr(entry.Rows), IntToStr(entry.Balls), TerminalText(entry.Name)});
    }
    std::array<std::size_t, NumberColumns> widths{};
    for (const TRow& row : rows)
        for (std::size_t column = 0; column < NumberColumns; ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    // Numbers stand flush right under their headings; the name comes last, so it needs no padding at all.
    for (const TRow& row : rows) {
        out << "  ";
        for (std::size_t column = 0; column < NumberColumns; ++column)
            out << Padding(widths[column], row[column]) << row[column] << "  ";
        out << row[NumberColumns] << '\n';
    }
}

} // namespace brusvel
