#pragma once

#include "history/record/GameRecord.h"
#include "results/FileResults.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// Both tables as JSON, names in UTF-8, each table up to its first empty entry:
// {"byRows": [{"rows": 1, "points": 2, "name": "..."}, ...], "byPoints": [...]}
std::string TablesToJson(const TResultsTable& byRows, const TResultsTable& byBalls);

// The games as a JSON array, oldest first, numbered from 1, names in UTF-8 (null for none):
// [{"number": 1, "start": "2026-12-17T07:12:00.123Z", "durationMs": 95000, "pausedMs": 0, "figures": 72,
//   "rows": 11, "points": 1234, "figuresPerMinute": 45.47, "keyPresses": 310, "keysPerFigure": 4.31,
//   "end": "gameover", "name": "...", "replay": true}, ...]
// Rates are rounded to hundredths and null where there is nothing to divide by; "end" is "gameover", "restart",
// "close" or "interrupted", as the history file has it.
std::string GamesToJson(const std::vector<TGameRecord>& games);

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
