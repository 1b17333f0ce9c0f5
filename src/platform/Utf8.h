#pragma once

#include <string>

namespace brusvel {

// Appends a Unicode scalar value (up to U+10FFFF, no surrogate) as UTF-8, in one to four bytes.
void AppendUtf8(std::string& out, char32_t code);

} // namespace brusvel
