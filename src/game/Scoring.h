#pragma once

#include <cstdint>

namespace brusvel {

// The fall interval in milliseconds for a number of removed rows: 800 up to 10 rows, 100 less for every further
// ten, and 80 from 81 rows on.
std::int32_t IntervalForCountRow(std::int32_t countRow);

// The integer part of factor × speedFactor, computed exactly: points must come out as an 80-bit extended product
// would give them (39, not 40, for 30 × 4/3), whatever width long double has on this compiler.
std::int32_t TruncatedProduct(std::int32_t factor, double speedFactor);

inline std::int32_t LandingPoints(double speedFactor)
{
    return TruncatedProduct(4, speedFactor);
}

// The k-th row removed by one landing, counted from the bottom.
inline std::int32_t RowPoints(double speedFactor, std::int32_t k)
{
    return TruncatedProduct(10 * k, speedFactor);
}

// Counters stop at the largest 32-bit value instead of wrapping round to a negative score.
std::int32_t SaturatingAdd(std::int32_t counter, std::int32_t increment);

} // namespace brusvel
