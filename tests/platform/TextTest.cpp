/*
 * Checks reading and writing of 32-bit integers as text, and trimming by byte value. One table
 * drives both StrToInt and TryStrToInt, so a text that makes the first throw must make the second
 * return nothing.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <optional>

using namespace brusvel;

namespace {

TEST(TextTest, IntToStrIsPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-305), "-305");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

struct TStrToIntCase {
    std::string Text;
    // Nothing when the text is not an integer.
    std::optional<std::int32_t> Value;
};

class StrToIntTest : public testing::TestWithParam<TStrToIntCase> {};

// The sign counts towards the range: a magnitude of 2147483648 is accepted with a minus, as in
// -0x80000000, and refused without one, as in $80000000.
TEST_P(StrToIntTest, WholeTextOrEConvertError)
{
    const TStrToIntCase& c = GetParam();
    if (c.Value)
        EXPECT_EQ(StrToInt(c.Text), *c.Value);
    else
        EXPECT_THROW(StrToInt(c.Text), EConvertError);
    // The reading without the exception accepts and refuses the same texts.
    EXPECT_EQ(TryStrToInt(c.Text), c.Value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest, testing::ValuesIn(std::vector<TStrToIntCase>{
    {"0", 0}, {"42", 42}, {"007", 7}, {"+5", 5}, {"-5", -5}, {"-0", 0}, {"   12", 12}, {"  -3", -3},
    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"2147483648", {}}, {"-2147483649", {}}, {"99999999999999999999", {}},
    {"$1F", 31}, {"$ff", 255}, {"x10", 16}, {"X10", 16}, {"0x1a", 26}, {"0XA", 10}, {"-$10", -16}, {"+0x7FFFFFFF", 2147483647},
    {"-0x80000000", -2147483647 - 1}, {"$80000000", {}}, {"0x", {}}, {"$", {}}, {"x", {}}, {"$-1", {}},
    {"", {}}, {"   ", {}}, {"-", {}}, {"+", {}}, {"+-1", {}}, {"- 1", {}}, {"1 ", {}}, {"1a", {}}, {"1.0", {}},
    {"1e3", {}}, {"0b1", {}}, {"$1G", {}}, {"١", {}},
}));
// clang-format on

TEST(TextTest, TrimRemovesCodesUpTo32FromBothEnds)
{
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim(" \t\r\n "), "");
    // The explicit length 7 keeps the final zero byte, where the constructor would otherwise stop;
    // the space between a and b stays.
    EXPECT_EQ(Trim(std::string("\x01 a b\x1F\0", 7)), "a b");
    // Where char is signed these bytes are negative, so a plain comparison with 32 would trim them
    // too.
    EXPECT_EQ(Trim("  \xC2\xE0\xF1\xFF  "), "\xC2\xE0\xF1\xFF");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0") << "code page 1251 no-break space is above 32";
}

} // namespace
