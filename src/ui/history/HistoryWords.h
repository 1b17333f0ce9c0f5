#pragma once

#include <QString>

#include <cstdint>

namespace brusvel {

// A game's start as the window shows it: in the player's local time (the tools keep UTC), written as the player's
// language writes dates.
QString LocalDateTimeText(std::int64_t utcMs);

} // namespace brusvel
