#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brusvel {

// Code page 1251, the encoding of names and of the results file, to UTF-8 and back. Byte 0x98 is unassigned and
// decodes to U+FFFD, the replacement character, so that a stray byte stays visible.
std::string Cp1251ToUtf8(std::string_view text);

// A character that code page 1251 lacks, and every malformed piece of UTF-8, becomes one '?': nothing is dropped
// and nothing fails.
std::string Utf8ToCp1251(std::string_view text);

// The first character of UTF-8 text that code page 1251 cannot hold, so that a caller can name it instead of
// letting it become '?'. A malformed piece of UTF-8 counts as such a character, with the code U+FFFD.
struct TNotInCp1251 {
    // Where the character starts and how many bytes of UTF-8 it takes.
    std::size_t Offset = 0;
    std::size_t Length = 0;
    char32_t Code = 0;
};
std::optional<TNotInCp1251> FindNotInCp1251(std::string_view text);

} // namespace brusvel
