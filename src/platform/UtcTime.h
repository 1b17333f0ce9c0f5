#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brusvel {

// A moment in milliseconds since 1970-01-01 00:00 UTC as ISO 8601 text in UTC with milliseconds,
// "2026-12-17T07:12:00.123Z", on the proleptic Gregorian calendar. Years outside 0 to 9999 take ISO 8601's
// expanded form, a sign and at least six digits ("+010000-01-01T00:00:00.000Z"), so that every moment has a text.
// No locale and no time zone take part.
std::string UtcTimeText(std::int64_t utcMs);

// The moment again; none for any other text, a date that does not exist, or a moment past the 64-bit range.
std::optional<std::int64_t> ParseUtcTimeText(std::string_view text);

} // namespace brusvel
