#pragma once

#include "results/FileResults.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// Rows of text in aligned columns, each line indented by two blanks; a column is flush right where alignment has
// an 'r', flush left otherwise. Widths are counted in characters of UTF-8.
void PrintColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::string_view alignment);

// The table's used entries under a heading, in aligned columns: place, rows, points, name.
void PrintTable(std::ostream& out, std::string_view heading, const TResultsTable& table);

} // namespace brusvel
