#pragma once

#include <string>
#include <string_view>

namespace brusvel {

// Code page 1251, the encoding of names and of the results file, to UTF-8 and back. Byte 0x98 is unassigned and
// decodes to U+FFFD, the replacement character, so that a stray byte stays visible.
std::string Cp1251ToUtf8(std::string_view text);

// A character that code page 1251 lacks, and every malformed piece of UTF-8, becomes one '?': nothing is dropped
// and nothing fails.
std::string Utf8ToCp1251(std::string_view text);

} // namespace brusvel
