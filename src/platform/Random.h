#pragma once

#include <cstdint>

namespace brusvel {

// The program's one random source. The game seeds it from the clock once; tests seed it themselves.
void Randomize();
void RandSeed(std::uint64_t seed);
// A uniform integer from 0 to bound - 1.
std::int32_t Random(std::int32_t bound);
// 64 random bits: the seed of a new game, drawn from the source as it stands.
std::uint64_t RandomSeed();

} // namespace brusvel
