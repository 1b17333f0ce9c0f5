/*
 * Feeds random and damaged results files to Load and checks that each is either reported once,
 * with both tables empty, or read; a sample of the readable ones is also saved and read back. One
 * test builds files from steered random bytes, the other damages well-formed ones. Googletest
 * builds a fresh fixture for each test, so both start from the same seed and zeroed counters.
 */
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Bytes that steer the reader into its branches far more often than uniform noise would.
const std::string Interesting = std::string("\r\r\r\0\n -+$xX0123456789abcdefABCDEF", 33) + std::string(ResultsMarker);

class LoadFuzzTest : public TResultsFixture {
protected:
    // The fixed seed gives the same files on each run of one build, so a failure can be repeated.
    std::mt19937 Random{20240517};

    // The distribution includes both ends, so Below(4) gives 0 to 3; bound must be at least 1,
    // because 0 - 1 wraps to the largest std::size_t.
    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random); }

    char AnyByte() { return Below(2) ? char(Below(256)) : Interesting[Below(Interesting.size())]; }

    // Below(21) stops at the 20 records a table can take. A name is 0 to 5 copies of one character
    // from 'A' to '|', so it never holds a line end or a NUL.
    std::string ValidPlain()
    {
        std::vector<std::string> lines;
        for (int table = 0; table < 2; ++table) {
            const std::size_t count = Below(21);
            for (std::size_t i = 0; i < count; ++i) {
                const auto record = RecordLines(std::int32_t(Below(2000)) - 5, std::int32_t(Below(90000)),
                    std::string(Below(6), char('A' + Below(60))));
                lines.insert(lines.end(), record.begin(), record.end());
            }
            if (table == 0)
                lines.push_back(std::string(ResultsMarker));
        }
        return PlainFile(lines);
    }

    std::string Mutated(std::string plain)
    {
        const std::size_t edits = 1 + Below(4);
        for (std::size_t e = 0; e < edits; ++e) {
            // Drawn anew for each edit because the length changes. It may equal the length, which
            // insert, erase and resize accept but an overwrite does not.
            const std::size_t at = Below(plain.size() + 1);
            switch (Below(4)) {
            case 0:
                if (at < plain.size())
                    plain[at] = AnyByte();
                break;
            case 1: plain.insert(at, 1, AnyByte()); break;
            case 2: plain.erase(at, Below(8)); break;
            default: plain.resize(at); break;
            }
        }
        return plain;
    }

    // Whatever the file held: either it was reported and both tables are empty, or what was read can be saved and
    // read back, up to each table's first empty entry.
    void LoadAndCheck(const std::string& plain)
    {
        WriteResultsFile(Directory.Path(), plain);
        const int reportsBefore = Dialogs.MalformedShown;
        Results.Load();
        if (Dialogs.MalformedShown != reportsBefore) {
            ASSERT_EQ(Dialogs.MalformedShown, reportsBefore + 1);
            ASSERT_TRUE(IsEmpty(Results.ByRows) && IsEmpty(Results.ByBalls)) << testing::PrintToString(plain);
            return;
        }
        ++Loaded;
        // A save waits for the disk, so only a sample of the readable files goes round.
        if (Loaded % 8 != 0 || RoundTrips == 10 || (IsEmpty(Results.ByRows) && IsEmpty(Results.ByBalls)))
            return;
        ++RoundTrips;
        const auto rows = UpToFirstEmpty(Results.ByRows);
        const auto balls = UpToFirstEmpty(Results.ByBalls);
        Results.Save();
        Results.Load();
        ASSERT_EQ(Dialogs.MalformedShown, reportsBefore) << testing::PrintToString(plain);
        ASSERT_EQ(Entries(Results.ByRows), rows) << testing::PrintToString(plain);
        ASSERT_EQ(Entries(Results.ByBalls), balls) << testing::PrintToString(plain);
    }

    // Blanks entries in place to keep the length that Entries gives: A, empty, B becomes A, empty,
    // empty.
    static std::vector<TRecFileResult> UpToFirstEmpty(const TResultsTable& table)
    {
        std::vector<TRecFileResult> entries = Entries(table);
        bool ended = false;
        for (TRecFileResult& entry : entries) {
            ended = ended || entry.IsEmpty();
            if (ended)
                entry = {};
        }
        return entries;
    }

    int Loaded = 0;
    int RoundTrips = 0;
};

TEST_F(LoadFuzzTest, RandomBytesAfterTheKeyLine)
{
    for (int i = 0; i < 3000; ++i) {
        std::string plain = Below(4) ? PlainFile({}) : "";
        const std::size_t length = Below(300);
        for (std::size_t k = 0; k < length; ++k)
            plain += AnyByte();
        LoadAndCheck(plain);
        // A failed ASSERT leaves only LoadAndCheck, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(LoadFuzzTest, MutatedValidFiles)
{
    for (int i = 0; i < 3000; ++i) {
        LoadAndCheck(Mutated(ValidPlain()));
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(Loaded, 200) << "the mutations should leave many files readable";
    // Only each eighth readable file can make the trip, so ten trips need at least 80 of them.
    EXPECT_EQ(RoundTrips, 10);
}

} // namespace
