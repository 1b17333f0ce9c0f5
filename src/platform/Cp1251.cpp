/*
 * Converts text between UTF-8 and code page 1251 through one table, read by index to decode a byte
 * and searched by value to encode a character. Both functions that take UTF-8 walk it with the
 * same decoder, which moves the caller's position forward, so they agree on where each character
 * ends. Broken input never stops the walk: it comes out as U+FFFD, which the encoder turns into a
 * question mark.
 */
#include "platform/Cp1251.h"

#include "platform/Utf8.h"

#include <array>
#include <cstdint>

namespace brusvel {

namespace {

constexpr char32_t Unassigned = 0xFFFD;

// Bytes 0x80 to 0xFF; the lower half is ASCII.
// clang-format off
constexpr std::array<char32_t, 128> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    Unassigned, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А to я follow in order
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

char EncodeChar(char32_t c)
{
    if (c < 0x80)
        return char(c);
    // The position in the table gives the byte: U+0416 stands at index 70, so it becomes 0x80 + 70
    // = 0xC6. U+FFFD is kept from matching its own slot, or malformed input would be written as
    // byte 0x98.
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == c && c != Unassigned)
            return char(0x80 + i);
    return '?';
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at text[i] and advances i. A malformed sequence gives U+FFFD and consumes its longest
// valid beginning, at least one byte, so that each broken character becomes exactly one replacement.
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    // The caller must ensure that i is inside the text; this byte is consumed whatever follows, so
    // a loop over the text always ends.
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    std::size_t length = 0;
    char32_t c = 0;
    // These bounds apply to the second byte only; the leads E0, ED, F0 and F4 narrow them.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        // Overlong forms and UTF-16 surrogates are not characters.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        // After F0 a second byte below 0x90 would be an overlong form, and after F4 one above 0x8F
        // would pass U+10FFFF, the last code point.
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        // A stray continuation byte, C0 and C1 (which could only begin overlong forms) and F5
        // upwards begin no character.
        return Unassigned;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i >= text.size())
            return Unassigned;
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // The offending byte is left unread, as it may start the next character: E2 82 41 gives
        // one U+FFFD and then the letter A.
        if (!IsContinuation(byte) || (k == 1 && (byte < low || byte > high)))
            return Unassigned;
        // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 =
        // U+0416.
        c = (c << 6) | (byte & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char byte : text) {
        // A plain char may be signed, and a negative value would take the wrong branch or index
        // outside the table.
        const unsigned char b = static_cast<unsigned char>(byte);
        AppendUtf8(out, b < 0x80 ? char32_t(b) : HighHalf[b - 0x80]);
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out += EncodeChar(DecodeUtf8(text, i));
    return out;
}

std::optional<TNotInCp1251> FindNotInCp1251(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = DecodeUtf8(text, i);
        // A real question mark also encodes to '?', so it is ruled out first. For "a☺" the result
        // is offset 1, length 3 and code U+263A.
        if (c != U'?' && EncodeChar(c) == '?')
            return TNotInCp1251{start, i - start, c};
    }
    return std::nullopt;
}

} // namespace brusvel
