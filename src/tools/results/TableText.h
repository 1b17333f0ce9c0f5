#pragma once

#include "platform/Phrase.h"
#include "results/FileResults.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// The headings of the two tables, as the results window names them.
inline constexpr TPhraseSource ByRowsHeading = BRUSVEL_PHRASE("TableText", "По количеству убранных рядов");
inline constexpr TPhraseSource ByBallsHeading = BRUSVEL_PHRASE("TableText", "По количеству набранных баллов");

// Rows of text in aligned columns, each line indented by two blanks; a column is flush right where alignment has
// an 'r', flush left otherwise. Widths are counted in characters of UTF-8.
void PrintColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::string_view alignment);

// The table's used entries under a heading, in aligned columns: place, rows, points, name.
void PrintTable(std::ostream& out, std::string_view heading, const TResultsTable& table);

} // namespace brusvel
