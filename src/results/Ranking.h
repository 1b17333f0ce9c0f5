#pragma once

#include "results/FileResults.h"

namespace brusvel {

// The order of each table, from the top down: whether a ranks above b. By rows, more rows come first and, among
// equal rows, more points; by points the other way round. Results equal in both rank alike, and a new one goes
// below those equal to it.
bool RanksAboveByRows(const TRecFileResult& a, const TRecFileResult& b);
bool RanksAboveByBalls(const TRecFileResult& a, const TRecFileResult& b);

} // namespace brusvel
