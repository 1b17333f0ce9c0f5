#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brusvel {

// One value of a flat JSON object: a string (decoded to UTF-8), a number (its text as written), null or a
// boolean ("true" or "false").
struct TJsonValue {
    enum class TKind { String, Number, Null, Boolean };
    TKind Kind = TKind::Null;
    std::string Text;
};

// The members of an object, in the order of the line.
using TJsonObject = std::vector<std::pair<std::string, TJsonValue>>;

// Reads one line that holds a single JSON object whose values are strings, numbers, null or booleans. Nested
// objects and arrays, malformed text and a key given twice give none. Linear in the line's length, with no
// recursion, so no line can exhaust the stack.
std::optional<TJsonObject> ParseFlatJsonObject(std::string_view line);

// Appends text (UTF-8) as a JSON string with its quotes. Quotes, backslashes and control characters are escaped,
// so that no name can end the string or the line early.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace brusvel
