#include "ui/history/HistoryWords.h"

#include "history/reports/TimePhrases.h"
#include "translation/Translation.h"

#include <QDateTime>

namespace brusvel {

QString LocalDateTimeText(std::int64_t utcMs)
{
    // The moment on the local clock, written as if it were UTC; a damaged start at the ends of time stays UTC
    // rather than pass the 64-bit range.
    const std::int64_t offsetMs = std::int64_t(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
    std::int64_t shownMs = utcMs;
    if (__builtin_add_overflow(utcMs, offsetMs, &shownMs))
        shownMs = utcMs;
    return PhraseText(DateTimePhrase(shownMs));
}

} // namespace brusvel
