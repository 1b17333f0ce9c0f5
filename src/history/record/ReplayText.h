#pragma once

#include "history/record/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// A replay as compact text: for each event the milliseconds since the one before it in decimal, then its kind's
// character, lower case for a move that the rules refused. "800T120L35l800T" is a tick at 800 ms, a shift left
// at 920 ms, a refused one at 955 ms and a tick at 1755 ms. Only ASCII digits and letters and the brackets, so the
// text stands in JSON as it is. A replay written a part at a time continues from the time of the part before's
// last event, previousMs.
std::string EncodeReplay(const std::vector<TGameEvent>& events, std::uint32_t previousMs = 0);

// The character of an event of that kind that the rules carried out: T a tick, L and R the shifts, U a turn, D a
// step down, S a drop, [ and ] a pause's begin and end. Part of the history file's format: they never change.
char EventLetter(TGameEventKind kind);

// The events again; none when the text is not such a replay or its times pass the 32-bit range.
std::optional<std::vector<TGameEvent>> DecodeReplay(std::string_view text);

} // namespace brusvel
