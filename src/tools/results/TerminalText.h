#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brusvel {

// Code page 1251 text as UTF-8 for the terminal, every control byte shown as its Unicode picture (NUL as ␀, LF
// as ␊), so that a name can neither break a line nor send the terminal commands. The pictures lie outside code
// page 1251, so no name can contain one and look like a control byte.
std::string TerminalText(std::string_view cp1251);

// The same, cut after maxCharacters characters with an ellipsis, for lines that a damaged file makes arbitrarily
// long.
std::string TerminalLine(std::string_view cp1251, std::size_t maxCharacters = 80);

// The number of characters in UTF-8 text, which the terminal shows one column each.
std::size_t CharacterCount(std::string_view utf8);

} // namespace brusvel
