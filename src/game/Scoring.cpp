#include "game/Scoring.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace brusvel {

std::int32_t IntervalForCountRow(std::int32_t countRow)
{
    if (countRow <= 10)
        return 800;
    if (countRow > 80)
        return 80;
    return 800 - 100 * ((countRow - 1) / 10);
}

std::int32_t TruncatedProduct(std::int32_t factor, double speedFactor)
{
    assert(factor >= 0 && factor <= 64 && speedFactor >= 0 && std::isfinite(speedFactor));
    // speedFactor = significand × 2^exponent with a 53-bit integer significand. factor × significand needs at most
    // 59 bits, so the product is exact in 64-bit integers, as it is in an extended real's 64-bit significand.
    int exponent = 0;
    const double fraction = std::frexp(speedFactor, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const std::uint64_t product = std::uint64_t(factor) * significand;
    constexpr std::uint64_t largest = std::numeric_limits<std::int32_t>::max();
    if (exponent >= 0)
        return exponent >= 64 || product > (largest >> exponent) ? std::int32_t(largest)
                                                                 : std::int32_t(product << exponent);
    const std::uint64_t truncated = -exponent >= 64 ? 0 : product >> -exponent;
    return truncated > largest ? std::int32_t(largest) : std::int32_t(truncated);
}

std::int32_t SaturatingAdd(std::int32_t counter, std::int32_t increment)
{
    assert(counter >= 0 && increment >= 0);
    const std::int64_t sum = std::int64_t(counter) + std::int64_t(increment);
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : std::int32_t(sum);
}

} // namespace brusvel
