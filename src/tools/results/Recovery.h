#pragma once

#include "results/FileResults.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brusvel {

enum class TSkipKind {
    // Line 1 is not the key line; reading goes on all the same.
    BadKey,
    // A record that begins at Line fails at FailedLine.
    NotRows,
    NotBalls,
    NoBalls,
    NoName,
    Nul,
    // Three good lines whose numbers are both 0 or below: the game would end the table there.
    EmptyRecord,
    // The marker once more, where a record should begin.
    SecondMarker,
    // The last record's name has no CR, which the game always writes: the file was cut, perhaps inside the name.
    CutName,
};

struct TSkip {
    TSkipKind Kind = TSkipKind::NotRows;
    std::int32_t Line = 0;
    std::int32_t FailedLine = 0;
    // The failed line, unscrambled, for those kinds that have one; it points into the text that was read.
    std::string_view Found;
};

// What could be read from a damaged text, record by record.
struct TRecoveredText {
    // The records before the marker line, and after it, in the order of the file, none of them empty.
    std::vector<TRecFileResult> ByRows;
    std::vector<TRecFileResult> ByBalls;
    // The first skips in the order of the file, and how many more there were.
    static constexpr std::size_t MaxListedSkips = 100;
    std::vector<TSkip> Skipped;
    std::size_t MoreSkipped = 0;
};

// Reads every whole record of an unscrambled text: two numbers and a name, three lines. Where a record fails, it
// skips one line and tries again from the next one, so that a lost, damaged or extra line costs only the records
// it touches.
TRecoveredText RecoverResultsText(std::string_view plain);

struct TMergeCounts {
    // Records equal to one that the tables already hold, or that came earlier.
    std::size_t Duplicates = 0;
    // Records offered to the tables, and of these, those that stand in one of them at the end.
    std::size_t Offered = 0;
    std::size_t Ranked = 0;
};

// Ranks the recovered records into both tables of the store as the game ranks a new result, the first table's
// records first. A record equal in rows, points and name to one that either table holds is not added again: the
// game puts every result into both tables, so a damaged file normally holds each result twice, and recovering
// the same file twice must not double the tables.
TMergeCounts MergeRecovered(TFileResults& store, const TRecoveredText& recovered);

} // namespace brusvel
