#pragma once

#include <QString>
#include <QTimeZone>

#include <cstdint>

namespace brusvel {

// Moments of UTC on the player's local clock, written as if they were UTC, as the window shows them (the tools keep
// UTC). Asking for the offset costs the C library a look at the zone file each time, far too slow for every hour of a
// long history on the window's thread; games come in order of time, so the answer is kept until the zone's next
// transition, or for the hour where the zone does not tell its transitions.
class TLocalTime {
public:
    // A damaged start at the ends of time stays UTC rather than pass the 64-bit range.
    std::int64_t Shown(std::int64_t utcMs);

private:
    QTimeZone FZone = QTimeZone::systemTimeZone();
    std::int64_t FFrom = 0;
    std::int64_t FUntil = 0;
    std::int64_t FOffsetMs = 0;
};

// A game's start as the window shows it: in the player's local time, written as the player's language writes dates.
QString LocalDateTimeText(TLocalTime& local, std::int64_t utcMs);

} // namespace brusvel
