/*
 * Holds the calendar's arithmetic to fixed values: milliseconds since 1970 to text and back, a
 * moment to its parts, and dates to day counts. The tests share no state, and the tables are
 * walked with EXPECT, so one wrong row does not hide the rest. The rows gather where such
 * arithmetic tends to break: around the epoch, in century years and at the ends of 64 bits.
 */
#include "platform/UtcCalendar.h"
#include "history/reports/TimePhrases.h"
#include "platform/UtcTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace brusvel;

namespace {

// These ends stand for moments in the first table and for years in the last.
constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

// Every moment the history can hold has one text, which reads back as the same moment, and the tools' texts
// show the same date; the ends of the 64-bit range and the years past the standard calendar's 32767 included.
TEST(UtcCalendarTest, EveryMomentHasItsDateAndTime)
{
    struct TCase {
        std::int64_t Ms;
        const char* Iso;
        // Stops at the minute without rounding, so 23:59:59.999 shows 23:59. Several moments can
        // share this text; only Iso is read back.
        const char* Tool;
    };
    // -1 must fall on the day before the epoch, which division toward zero would miss: -1 /
    // 86400000 is 0, not -1. The midnight before Lowest is itself below the range, so reading its
    // text back cannot go through whole days times 86400000 in 64 bits.
    const TCase cases[] = {
        {0, "1970-01-01T00:00:00.000Z", "01.01.1970 00:00"},
        {-1, "1969-12-31T23:59:59.999Z", "31.12.1969 23:59"},
        {951825600000, "2000-02-29T12:00:00.000Z", "29.02.2000 12:00"},
        {951868800000, "2000-03-01T00:00:00.000Z", "01.03.2000 00:00"},
        {4107542399999, "2100-02-28T23:59:59.999Z", "28.02.2100 23:59"},
        {4107542400000, "2100-03-01T00:00:00.000Z", "01.03.2100 00:00"},
        {-2203977600000, "1900-02-28T00:00:00.000Z", "28.02.1900 00:00"},
        {1797491520123, "2026-12-17T07:12:00.123Z", "17.12.2026 07:12"},
        {253402300799999, "9999-12-31T23:59:59.999Z", "31.12.9999 23:59"},
        {253402300800000, "+010000-01-01T00:00:00.000Z", "01.01.10000 00:00"},
        {971890963199999, "+032767-12-31T23:59:59.999Z", "31.12.32767 23:59"},
        {971890963200000, "+032768-01-01T00:00:00.000Z", "01.01.32768 00:00"},
        {-62167219200001, "-000001-12-31T23:59:59.999Z", "31.12.-001 23:59"},
        {std::int64_t(1) << 60, "+36536598-01-28T21:54:06.976Z", "28.01.36536598 21:54"},
        {-(std::int64_t(1) << 60), "-36532659-12-03T02:05:53.024Z", "03.12.-36532659 02:05"},
        {Highest, "+292278994-08-17T07:12:55.807Z", "17.08.292278994 07:12"},
        {Lowest + 1, "-292275055-05-16T16:47:04.193Z", "16.05.-292275055 16:47"},
        {Lowest, "-292275055-05-16T16:47:04.192Z", "16.05.-292275055 16:47"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(UtcTimeText(c.Ms), c.Iso) << c.Ms;
        EXPECT_EQ(ParseUtcTimeText(c.Iso), c.Ms) << c.Iso;
        EXPECT_EQ(DateTimePhrase(c.Ms).Russian(), c.Tool) << c.Ms;
    }
}

TEST(UtcCalendarTest, PartsOfAMoment)
{
    // 45 seconds on top of 07:12:00.123 stay within the minute, so only the second differs from
    // the same moment in the table above.
    const TUtcParts parts = UtcPartsOf(1797491520123 + 45'000);
    EXPECT_EQ(parts.Year, 2026);
    EXPECT_EQ(parts.Month, 12u);
    EXPECT_EQ(parts.Day, 17u);
    EXPECT_EQ(parts.Hour, 7);
    EXPECT_EQ(parts.Minute, 12);
    EXPECT_EQ(parts.Second, 45);
    EXPECT_EQ(parts.Millisecond, 123);
}

// Leap days only where the calendar has them, in every era; a count of days past the 64-bit range is none.
TEST(UtcCalendarTest, DaysOfDatesThatExistAndOfNoOthers)
{
    struct TCase {
        std::int64_t Year;
        unsigned Month;
        unsigned Day;
        std::optional<std::int64_t> Days;
    };
    // 400 years are 146097 days, which ties the leap days together: 11016 for 2000 plus 146097 is
    // 157113 for 2400. Month or day 257 would pass as 1 if cut to 8 bits before the check. The
    // year 1'000'000'000'000 still has a day count, though its milliseconds would not fit in 64
    // bits.
    const TCase cases[] = {
        {1970, 1, 1, 0},
        {1969, 12, 31, -1},
        {2000, 2, 29, 11016},
        {2024, 2, 29, 19782},
        {2023, 2, 29, std::nullopt},
        {1900, 2, 29, std::nullopt},
        {2100, 2, 29, std::nullopt},
        {2400, 2, 29, 157113},
        {-400, 2, 29, -865566},
        {0, 1, 1, -719528},
        {10000, 1, 1, 2932897},
        {2026, 4, 31, std::nullopt},
        {2026, 0, 1, std::nullopt},
        {2026, 13, 1, std::nullopt},
        {2026, 1, 0, std::nullopt},
        {2026, 1, 32, std::nullopt},
        {2026, 1, 257, std::nullopt},
        {2026, 257, 1, std::nullopt},
        {std::int64_t(1'000'000'000'000), 1, 1, std::int64_t(365'242'500'000'000) - 719'528},
        {Highest, 12, 31, std::nullopt},
        {Lowest, 1, 1, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DaysSinceEpoch(c.Year, c.Month, c.Day), c.Days) << c.Year << '-' << c.Month << '-' << c.Day;
}

} // namespace
