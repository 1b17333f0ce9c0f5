#pragma once

#include "results/FileResults.h"

#include <cstdint>

namespace brusvel {

// How many entries the game shows and saves: those before the table's first empty entry.
inline std::int32_t UsedEntries(const TResultsTable& table)
{
    std::int32_t count = 0;
    while (count < TResultsTable::Size && !table[count + 1].IsEmpty())
        ++count;
    return count;
}

} // namespace brusvel
