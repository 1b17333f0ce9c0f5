#include "tools/results/TerminalText.h"

#include "platform/Cp1251.h"

namespace brusvel {

namespace {

constexpr unsigned char Delete = 0x7F;

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == Delete;
}

// U+2400 to U+241F picture the codes 0 to 31, U+2421 the code 127.
std::string ControlPicture(unsigned char byte)
{
    const unsigned char low = byte == Delete ? 0xA1 : 0x80 + byte;
    return std::string{'\xE2', '\x90', char(low)};
}

} // namespace

std::string TerminalText(std::string_view cp1251)
{
    std::string out;
    out.reserve(cp1251.size() * 2);
    std::size_t start = 0;
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(cp1251[i]);
        if (!IsControl(byte))
            continue;
        out += Cp1251ToUtf8(cp1251.substr(start, i - start));
        out += ControlPicture(byte);
        start = i + 1;
    }
    out += Cp1251ToUtf8(cp1251.substr(start));
    return out;
}

// Every byte of code page 1251 is one character, so the cut can be made before the conversion.
std::string TerminalLine(std::string_view cp1251, std::size_t maxCharacters)
{
    if (cp1251.size() <= maxCharacters)
        return TerminalText(cp1251);
    return TerminalText(cp1251.substr(0, maxCharacters)) + "…";
}

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace brusvel
