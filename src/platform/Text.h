#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brusvel {

// A text that is not a whole signed 32-bit integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string IntToStr(std::int32_t value);

// The whole text must be one integer in the signed 32-bit range: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x" or "0x" (x in either case). Anything else throws
// EConvertError.
std::int32_t StrToInt(std::string_view text);
// The same reading without the exception: nothing where StrToInt throws. For a reader that meets many texts that
// are no number, where an exception for each would cost far more than the reading itself.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Removes every character of code 32 and below from both ends.
std::string Trim(std::string_view text);

} // namespace brusvel
