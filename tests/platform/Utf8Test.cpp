/*
 * Checks AppendUtf8 against the exact bytes expected on both sides of each change in encoded
 * length.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

// The edges of each length, and letters the game's names and texts use.
TEST(Utf8Test, EachCodeTakesTheBytesOfItsLength)
{
    // For example, U'я' is 0x44F: its upper five bits 10001 give 0xD1 and its lower six 001111
    // give 0x8F.
    const std::pair<char32_t, std::string> cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'я', "\xD1\x8F"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "\xE2\x82\xAC"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {U'😀', "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [code, bytes] : cases) {
        // Text already in the string shows that the bytes are appended and replace nothing.
        std::string out = "x";
        AppendUtf8(out, code);
        EXPECT_EQ(out, "x" + bytes) << std::hex << std::uint32_t(code);
    }
}

} // namespace
