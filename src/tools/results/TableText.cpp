/*
 * Lays out text cells in aligned columns and prints a results table that way. PrintTable turns the
 * headings and the used entries into rows of strings, and PrintColumns measures all of them before
 * it prints the first, since a late row can widen a column.
 */
#include "tools/results/TableText.h"

#include "platform/Text.h"
#include "results/TableWords.h"
#include "tools/ToolLanguage.h"
#include "tools/results/TerminalText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brusvel {

namespace {

// The min keeps the unsigned subtraction from wrapping: width 5 with a text of 2 characters gives
// 3 blanks, and a text wider than the column gives none.
std::string Padding(std::size_t width, const std::string& text)
{
    return std::string(width - std::min(width, CharacterCount(text)), ' ');
}

} // namespace

void PrintColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::string_view alignment)
{
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& row : rows) {
        // Rows may differ in length; widths grows to the longest one, and new columns start at 0.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
    // The last column (a name) needs no padding, and trailing blanks would only hide where a name ends.
    for (const std::vector<std::string>& row : rows) {
        out << "  ";
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Columns beyond the end of alignment are flush left.
            const bool flushRight = column < alignment.size() && alignment[column] == 'r';
            // The last cell is determined for each row separately, so a shorter row has no
            // trailing blanks either.
            if (column + 1 == row.size()) {
                out << (flushRight ? Padding(widths[column], row[column]) : "") << row[column];
            } else if (flushRight) {
                out << Padding(widths[column], row[column]) << row[column] << "  ";
            } else {
                out << row[column] << Padding(widths[column], row[column]) << "  ";
            }
        }
        out << '\n';
    }
}

void PrintTable(std::ostream& out, std::string_view heading, const TResultsTable& table)
{
    out << heading << '\n';
    const std::int32_t used = table.UsedEntries();
    if (used == 0) {
        out << "  " << Say(BRUSVEL_PHRASE("TableText", "(нет записей)")) << '\n';
        return;
    }
    // Numbers stand flush right under their headings; the name comes last.
    std::vector<std::vector<std::string>> rows{
        SayEach({TablePlaceHeading, TableRowsHeading, TablePointsHeading, TableNameHeading})};
    for (std::int32_t number = 1; number <= used; ++number) {
        const TRecFileResult& entry = table[number];
        // Names are made printable before they are measured, so a control byte counts as the one
        // character that pictures it.
        rows.push_back({IntToStr(number), IntToStr(entry.Rows), IntToStr(entry.Balls), TerminalText(entry.Name)});
    }
    PrintColumns(out, rows, "rrrl");
}

} // namespace brusvel
