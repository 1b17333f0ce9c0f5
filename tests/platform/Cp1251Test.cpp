/*
 * Runs Windows-1251 bytes and UTF-8 texts through both conversions and through the search for a
 * character the code page lacks. Decoding and encoding must undo each other for every byte but
 * 0x98. What fails becomes U+FFFD when decoded and '?' when encoded.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

TEST(Cp1251Test, EveryAssignedByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        // The parentheses matter: braces would make a string of two characters, 1 and b.
        const std::string byte(1, char(b));
        const std::string utf8 = Cp1251ToUtf8(byte);
        EXPECT_NE(utf8, "\xEF\xBF\xBD") << "byte " << b;
        EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
        all += byte;
    }
    EXPECT_EQ(all.size(), 255u);
    // Byte 0 comes first in this text, so a conversion that stopped at a null would return
    // nothing.
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251Test, KnownLetters)
{
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9\x88\xA0\x96"), "АяЁё№€\u00A0–");
    EXPECT_EQ(Utf8ToCp1251("Привет, world!"), "\xCF\xF0\xE8\xE2\xE5\xF2, world!");
    EXPECT_EQ(Utf8ToCp1251("Ґґ Її Єє Ўў"), "\xA5\xB4 \xAF\xBF \xAA\xBA \xA1\xA2");
}

TEST(Cp1251Test, UnassignedByteDecodesToTheReplacementCharacter)
{
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\uFFFDz");
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8("a\x98z")), "a?z");
}

// One '?' for each character that cannot be encoded and for each broken piece of UTF-8; nothing is dropped.
TEST(Cp1251Test, WhatCannotBeEncodedBecomesOneQuestionMarkEach)
{
    // Bytes that begin a character but break off form one piece: E2 82 before z gives one '?'.
    // Where the second byte can never follow the first, each byte stands alone: ED A0 would begin
    // a surrogate, so ED A0 80 gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"日本", "??"},
        {"a😀b", "a?b"},
        {"über", "?ber"},
        {"\uFFFD", "?"},
        {"\xFF", "?"},
        {"\x80", "?"},
        {"x\xC3", "x?"},
        {"a\xE2\x82z", "a?z"},
        {"\xC0\x80", "??"},
        {"\xED\xA0\x80", "???"},
        {"\xF4\x90\x80\x80", "????"},
        {"\xE2\x82\xAC\xE2\x82", "\x88?"},
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(Utf8ToCp1251(utf8), expected) << testing::PrintToString(utf8);
}

// The character found is the one that would have become '?', given by its place, its length and its code.
TEST(Cp1251Test, FindsTheFirstCharacterThatCannotBeEncoded)
{
    struct TCase {
        std::string Text;
        std::size_t Offset;
        std::size_t Length;
        char32_t Code;
    };
    // Offset and Length count bytes: Я, н and the space take 2 + 2 + 1, so 日 is at 5. A '?'
    // already in the text is an ordinary character, not a failure.
    const TCase cases[] = {
        {"Вася ё №€ ?", 0, 0, 0},
        {"Ян 日本", 5, 3, U'日'},
        {"a😀b", 1, 4, U'😀'},
        {"über", 0, 2, U'ü'},
        {"x\xEF\xBF\xBD", 1, 3, U'\uFFFD'},
        {"ok\xC3", 2, 1, U'\uFFFD'},
        {"\xE2\x82z", 0, 2, U'\uFFFD'},
    };
    for (const TCase& c : cases) {
        const auto found = FindNotInCp1251(c.Text);
        // Length 0 marks a text that encodes whole, where nothing may be found.
        if (c.Length == 0) {
            EXPECT_FALSE(found) << testing::PrintToString(c.Text);
            continue;
        }
        ASSERT_TRUE(found) << testing::PrintToString(c.Text);
        EXPECT_EQ(found->Offset, c.Offset) << testing::PrintToString(c.Text);
        EXPECT_EQ(found->Length, c.Length) << testing::PrintToString(c.Text);
        EXPECT_EQ(found->Code, c.Code) << testing::PrintToString(c.Text);
    }
}

} // namespace
