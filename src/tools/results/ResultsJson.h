#pragma once

#include "results/FileResults.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace brusvel {

// Both tables as JSON, names in UTF-8, each table up to its first empty entry:
// {"byRows": [{"rows": 1, "points": 2, "name": "..."}, ...], "byPoints": [...]}
std::string TablesToJson(const TResultsTable& byRows, const TResultsTable& byBalls);

// JSON that cannot become a results file the game accepts; the message says where and why.
class EJsonImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tables from such JSON, checked so that the game reads back exactly them: the shape, at most 20 entries per
// table, the game's order within each table, no empty entries, signed 32-bit numbers and names that code page
// 1251 can hold without CR or NUL. Throws EJsonImportError.
void TablesFromJson(std::string_view json, TResultsTable& byRows, TResultsTable& byBalls);

} // namespace brusvel
