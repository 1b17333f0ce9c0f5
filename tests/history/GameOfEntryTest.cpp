// Which game of the history an entry of the tables stands for.

#include "history/record/GameOfEntry.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

// In the rows that change one value, the rest of the pair still agrees, so a comparison missing
// from IsGameOfEntry fails the row named after it. Rows and points differ widely (12 and 340),
// which lets the swapped row tell the two fields apart.
TEST(GameOfEntryTest, RowsPointsAndTheEnteredNameMustAllAgree)
{
    struct TCase {
        const char* What;
        TRecFileResult Entry;
        std::int32_t Rows;
        std::int32_t Points;
        // An empty optional and an empty string are different answers: an entry of 12, 340 and ""
        // matches a game whose name is "", but not one whose name is nullopt.
        std::optional<std::string> Name;
        bool Matches;
    };
    const TCase cases[] = {
        {"the same game", {12, 340, "\xC2\xE0\xF1\xFF"}, 12, 340, "\xC2\xE0\xF1\xFF", true},
        {"other rows", {12, 340, "Vasya"}, 11, 340, "Vasya", false},
        {"other points", {12, 340, "Vasya"}, 12, 341, "Vasya", false},
        {"rows and points swapped", {12, 340, "Vasya"}, 340, 12, "Vasya", false},
        {"another name", {12, 340, "Vasya"}, 12, 340, "Petya", false},
        {"names differ in case", {12, 340, "Vasya"}, 12, 340, "vasya", false},
        {"an empty name entered", {12, 340, ""}, 12, 340, "", true},
        {"a name entered, the entry's empty", {12, 340, ""}, 12, 340, "Vasya", false},
        // It never reached the name window, so no entry is its own.
        {"a game without a name", {12, 340, ""}, 12, 340, std::nullopt, false},
        {"a game without a name beside a named entry", {12, 340, "Vasya"}, 12, 340, std::nullopt, false},
        {"nothing scored", {0, 0, ""}, 0, 0, "", true},
    };
    for (const TCase& c : cases) {
        // Only the three compared fields are set; the others keep their defaults.
        TGameRecord game;
        game.Rows = c.Rows;
        game.Points = c.Points;
        game.Name = c.Name;
        EXPECT_EQ(IsGameOfEntry(c.Entry, game), c.Matches) << c.What;
    }
}

} // namespace
