// The tables' entries against the replays of the history.

#include "history/reports/Verification.h"
#include "InProgressSupport.h"
#include "platform/Cp1251.h"
#include "results/ResultsTestSupport.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// A whole game of the aiming player, under a name.
TGameRecord Played(std::uint64_t seed, const std::string& name)
{
    TGameRecord record = PlayAndRecord(seed, 100000).Record;
    record.Name = name;
    return record;
}

TEST(VerificationTest, AnEntryIsConfirmedOnlyByAReplayThatComesOutExactly)
{
    const std::string vasya = Utf8ToCp1251("Вася");
    const TGameRecord good = Played(1, vasya);
    ASSERT_GT(good.Points, 0);
    TGameRecord forged = Played(2, "Petya");
    // The same events under another seed give other figures.
    forged.Seed ^= 1;
    TGameRecord unreplayed = Played(3, "Anna");
    unreplayed.Replay.reset();
    const TGameRecord olga = Played(4, "Olga");
    // Another game's replay that gives the same rows and points does not confirm an entry under another name.
    TGameRecord stranger = olga;
    stranger.Name = "Ivan";

    const TGameTables tables = RecordGames({{good.Rows, good.Points, vasya}, {forged.Rows, forged.Points, "Petya"},
        {unreplayed.Rows, unreplayed.Points, "Anna"}, {olga.Rows, olga.Points, "Olga"}});
    const std::vector<TGameRecord> history = {forged, good, unreplayed, stranger};
    const std::vector<TVerifiedEntry> verified = VerifyTables(tables.ByRows, tables.ByBalls, history);
    ASSERT_EQ(verified.size(), 8u);
    for (const TVerifiedEntry& entry : verified) {
        SCOPED_TRACE(entry.Entry.Name);
        EXPECT_EQ(entry.Entry, (entry.Table == TTableKind::ByRows ? tables.ByRows : tables.ByBalls)[entry.Place]);
        const TVerdict expected = entry.Entry.Name == vasya ? TVerdict::Confirmed
            : entry.Entry.Name == "Petya"                   ? TVerdict::Mismatch
                                                            : TVerdict::NoRecord;
        EXPECT_EQ(entry.Verdict, expected);
    }
    EXPECT_EQ(verified[0].Table, TTableKind::ByRows);
    EXPECT_EQ(verified[7].Table, TTableKind::ByBalls);
    EXPECT_EQ(ConfirmedGames(tables.ByRows, tables.ByBalls, history), (std::vector<bool>{false, true, false, false}));

    // A second game like the forged one that replays exactly confirms the entry after all.
    TGameRecord again = Played(2, "Petya");
    const std::vector<TGameRecord> more = {forged, again};
    const TGameTables petya = RecordGames({{again.Rows, again.Points, "Petya"}});
    EXPECT_EQ(VerifyTables(petya.ByRows, petya.ByBalls, more)[0].Verdict, TVerdict::Confirmed);
    EXPECT_EQ(ConfirmedGames(petya.ByRows, petya.ByBalls, more), (std::vector<bool>{false, true}));
    // Both copies of a game replay exactly, and both are that entry's game.
    EXPECT_EQ(ConfirmedGames(petya.ByRows, petya.ByBalls, {again, again}), (std::vector<bool>{true, true}));
}

TEST(VerificationTest, AnEmptyNameIsAName)
{
    const TGameRecord played = Played(5, "");
    TGameRecord nameless = played;
    nameless.Name.reset();
    const TGameTables tables = RecordGames({{played.Rows, played.Points, ""}});
    struct TCase {
        const char* What;
        TGameRecord Game;
        TVerdict Verdict;
    };
    const TCase cases[] = {
        {"the empty name entered", played, TVerdict::Confirmed},
        {"the name window never reached", nameless, TVerdict::NoRecord},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TVerifiedEntry> verified = VerifyTables(tables.ByRows, tables.ByBalls, {c.Game});
        ASSERT_EQ(verified.size(), 2u);
        EXPECT_EQ(verified[0].Verdict, c.Verdict);
        EXPECT_EQ(verified[1].Verdict, c.Verdict);
        EXPECT_EQ(ConfirmedGames(tables.ByRows, tables.ByBalls, {c.Game}),
            std::vector<bool>{c.Verdict == TVerdict::Confirmed});
    }
}

// A game whose program went is in the history without a name: it never reached the tables, so an entry with its
// rows and points is no entry of it, and no mismatch either.
TEST(VerificationTest, AnInterruptedGameStandsForNoEntry)
{
    const TRecordedGame game = PlayAndRecord(6, 100000);
    const TGameRecord interrupted = InterruptedAfter(game, game.Record.Replay->size() - 1);
    ASSERT_GT(interrupted.Points, 0);
    const TGameTables tables = RecordGames({{interrupted.Rows, interrupted.Points, ""}});
    for (const TVerifiedEntry& entry : VerifyTables(tables.ByRows, tables.ByBalls, {interrupted}))
        EXPECT_EQ(entry.Verdict, TVerdict::NoRecord);
    EXPECT_EQ(ConfirmedGames(tables.ByRows, tables.ByBalls, {interrupted}), std::vector<bool>{false});
}

} // namespace
