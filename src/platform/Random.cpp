/*
 * Every draw and every seeding goes through Generator, which picks the source of the innermost
 * scope on this thread, or else the one generator that all threads share.
 */
#include "platform/Random.h"

#include <cassert>
#include <chrono>
#include <random>

namespace brusvel {

namespace {

thread_local TRandomSource* Current = nullptr;

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return Current ? Current->Generator : generator;
}

} // namespace

// Remembering the outer source lets scopes nest; they must end in reverse order, on the thread
// that began them.
TRandomScope::TRandomScope(TRandomSource& source) : FOuter(Current)
{
    Current = &source;
}

TRandomScope::~TRandomScope()
{
    Current = FOuter;
}

void Randomize()
{
    RandSeed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed)
{
    Generator().seed(seed);
}

void ContinueRandom(const TRandomSource& source)
{
    Generator() = source.Generator;
}

std::int32_t Random(std::int32_t bound)
{
    assert(bound > 0);
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(Generator());
}

std::uint64_t RandomSeed()
{
    return Generator()();
}

} // namespace brusvel
