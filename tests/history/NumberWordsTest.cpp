// The history's numbers as the core writes them before any translation: the thousands apart, the decimal sign, the
// sign of a negative number and the dash for none.

#include "history/reports/NumberWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace brusvel;

TEST(NumberWordsTest, WholeNumbersHaveTheirThousandsApart)
{
    const struct {
        std::int64_t Value;
        std::string Text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1\u00A0000"},
        {1'234'567, "1\u00A0234\u00A0567"},
        {-1000, "−1\u00A0000"},
        {std::numeric_limits<std::int64_t>::min(), "−9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberPhrase(c.Value).Russian(), c.Text) << c.Value;
}

TEST(NumberWordsTest, FractionsTakeTheDecimalSign)
{
    const struct {
        std::optional<double> Value;
        int Digits;
        std::string Text;
    } cases[] = {
        {20.0, 1, "20,0"},
        {12'345.678, 1, "12\u00A0345,7"},
        {2.5, 0, "2"},
        {-1234.5, 2, "−1\u00A0234,50"},
        // Rounded to nothing, a negative fraction has no sign left to show.
        {-0.04, 1, "0,0"},
        {std::nullopt, 1, "—"},
        {std::nan(""), 1, "—"},
        {std::numeric_limits<double>::infinity(), 1, "—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalPhrase(c.Value, c.Digits).Russian(), c.Text) << (c.Value ? *c.Value : -1.0);
}
