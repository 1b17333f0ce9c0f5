#pragma once

#include "results/FileResults.h"

#include <ostream>
#include <string_view>

namespace brusvel {

// The headings of the two tables, as the results window names them.
inline constexpr std::string_view ByRowsHeading = "По количеству убранных рядов";
inline constexpr std::string_view ByBallsHeading = "По количеству набранных баллов";

// The table's used entries under a heading, in aligned columns: place, rows, points, name.
void PrintTable(std::ostream& out, std::string_view heading, const TResultsTable& table);

} // namespace brusvel
