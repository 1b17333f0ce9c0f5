/*
 * Writes UTC moments as local date text, looking up the zone's offset again only when a moment
 * falls outside the range kept from the last lookup.
 */
#include "ui/history/HistoryWords.h"

#include "history/reports/TimePhrases.h"
#include "translation/Translation.h"

#include <QDateTime>

#include <algorithm>
#include <climits>

namespace brusvel {

namespace {

constexpr std::int64_t HourMs = 3'600'000;

} // namespace

std::int64_t TLocalTime::Shown(std::int64_t utcMs)
{
    // Both bounds start at 0, an empty range, so the first call looks the offset up.
    if (utcMs < FFrom || utcMs >= FUntil) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMs);
        FOffsetMs = std::int64_t(at.offsetFromUtc()) * 1000;
        // 5,400,000 gives the hour from 3,600,000 up to 7,200,000.
        FFrom = utcMs / HourMs * HourMs;
        FUntil = FFrom > INT64_MAX - HourMs ? INT64_MAX : FFrom + HourMs;
        if (FZone.isValid() && !FZone.hasTransitions() && !FZone.hasDaylightTime()) {
            FFrom = INT64_MIN;
            FUntil = INT64_MAX;
        } else if (FZone.isValid() && FZone.hasTransitions()) {
            const QTimeZone::OffsetData next = FZone.nextTransition(at);
            // The next transition says nothing about earlier moments, so those ask again.
            FFrom = utcMs;
            FUntil = next.atUtc.isValid()
                ? std::max<std::int64_t>(next.atUtc.toMSecsSinceEpoch(), utcMs + (utcMs < INT64_MAX))
                : INT64_MAX;
        }
    }
    std::int64_t shownMs = utcMs;
    // On overflow shownMs holds the wrapped sum, so utcMs is returned instead.
    if (__builtin_add_overflow(utcMs, FOffsetMs, &shownMs))
        return utcMs;
    return shownMs;
}

QString LocalDateTimeText(TLocalTime& local, std::int64_t utcMs)
{
    return PhraseText(DateTimePhrase(local.Shown(utcMs)));
}

} // namespace brusvel
