#pragma once

#include <cstdint>
#include <random>

namespace brusvel {

// The program's one random source. The game seeds it from the clock once; tests seed it themselves.
void Randomize();
void RandSeed(std::uint64_t seed);
// A uniform integer from 0 to bound - 1.
std::int32_t Random(std::int32_t bound);
// 64 random bits: the seed of a new game, drawn from the source as it stands.
std::uint64_t RandomSeed();

// A random source of a replay's own. While a TRandomScope holds it, the functions above draw from it on this
// thread, so that a replay shown beside a game that runs never takes figures from that game's sequence, and a
// replay on another thread never races with it.
struct TRandomSource {
    std::mt19937_64 Generator;
};

// The program's source goes on from where source stands: a game continued from its record draws its next figures as
// it would have without the break.
void ContinueRandom(const TRandomSource& source);

class TRandomScope {
public:
    explicit TRandomScope(TRandomSource& source);
    TRandomScope(const TRandomScope&) = delete;
    TRandomScope& operator=(const TRandomScope&) = delete;
    ~TRandomScope();

private:
    TRandomSource* FOuter;
};

} // namespace brusvel
