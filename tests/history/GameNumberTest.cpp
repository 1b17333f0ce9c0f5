/*
 * Checks from one table how a count of games and a wanted number become an index or a reason for
 * none.
 */
#include "history/file/GameNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace brusvel;

namespace {

TEST(GameNumberTest, ANumberOrTheLastGame)
{
    struct TCase {
        std::size_t Count;
        std::optional<std::size_t> Wanted;
        std::variant<std::size_t, TNoChosenGame> Chosen;
    };
    // Wanted counts from 1, Chosen from 0: 5 of 5 gives index 4, as does no number. An empty
    // history outranks a bad number, so 0 of 0 is EmptyHistory.
    const TCase cases[] = {
        {0, std::nullopt, TNoChosenGame::EmptyHistory},
        {0, 1, TNoChosenGame::EmptyHistory},
        {0, 0, TNoChosenGame::EmptyHistory},
        {1, std::nullopt, std::size_t(0)},
        {5, std::nullopt, std::size_t(4)},
        {5, 1, std::size_t(0)},
        {5, 5, std::size_t(4)},
        {5, 0, TNoChosenGame::OutOfRange},
        {5, 6, TNoChosenGame::OutOfRange},
        {5, SIZE_MAX, TNoChosenGame::OutOfRange},
    };
    // A failed row does not stop the others, so the message tells which one it was.
    for (const TCase& c : cases)
        EXPECT_EQ(ChosenGame(c.Count, c.Wanted), c.Chosen)
            << c.Count << " games, wanted " << (c.Wanted ? std::to_string(*c.Wanted) : "the last");
}

} // namespace
