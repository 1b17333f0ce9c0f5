#pragma once

#include "platform/Phrase.h"

#include <cstdint>
#include <string>

namespace brusvel {

// A moment as a clock shows it, in milliseconds since 1970-01-01 00:00 on that clock, written as the player's
// language writes dates: "17.12.2026 07:12" in Russian. The tools pass the moment itself and so show UTC, since
// local time would make the same history read differently on every machine; the window passes its local time.
TPhrase DateTimePhrase(std::int64_t shownMs);
// The date alone, "17.12.2026", and the day with the time for an axis of hours, "17.12 07:12".
TPhrase DatePhrase(std::int64_t shownMs);
TPhrase DayTimePhrase(std::int64_t shownMs);

// A span of time as minutes and seconds, "1:35", hours counted in the minutes ("75:00"); seconds are cut, not
// rounded, so a game never looks longer than it was.
std::string MinutesSecondsText(std::uint64_t ms);

} // namespace brusvel
