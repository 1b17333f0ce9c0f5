/*
 * Converts between text and 32-bit integers and trims blanks. StrToInt only adds an exception to
 * TryStrToInt, so both accept the same forms: leading spaces, a sign, then decimal digits or
 * hexadecimal ones after $, x or 0x.
 */
#include "platform/Text.h"

#include <limits>

namespace brusvel {

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

namespace {

int DigitValue(char c, int base)
{
    // Starting from base makes a character that is no digit fail the final test, just as "a" does
    // in base 10.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    if (const std::optional<std::int32_t> value = TryStrToInt(text))
        return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left after the sign or prefix, as in "-" or "0x".
    if (i == text.size())
        return std::nullopt;

    // One past the largest magnitude: the lowest negative value.
    constexpr std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        // A trailing space is no digit either, so "12 " gives none.
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
        // Checked at each digit, so the product stays far below 64 bits however long the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    // Negated in 64 bits, since 2147483648 does not fit in 32 before the sign is applied.
    return negative ? std::int32_t(-std::int64_t(magnitude)) : std::int32_t(magnitude);
}

std::string Trim(std::string_view text)
{
    // Without the cast, bytes of UTF-8 letters are negative where char is signed and would be
    // trimmed as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

} // namespace brusvel
