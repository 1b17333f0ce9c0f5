#pragma once

#include "history/record/GameRecord.h"
#include "results/FileResults.h"

#include <cstdint>
#include <vector>

namespace brusvel {

// What the history says of an entry of the tables: a game with its rows, points and name whose replay the rules
// reproduce exactly; no such game with a replay; or such games with replays, none of which reproduces.
enum class TVerdict { Confirmed, NoRecord, Mismatch };

enum class TTableKind { ByRows, ByBalls };

struct TVerifiedEntry {
    TTableKind Table = TTableKind::ByRows;
    std::int32_t Place = 0;
    TRecFileResult Entry;
    TVerdict Verdict = TVerdict::NoRecord;
};

// Every used entry of both tables, in the tables' order, checked against the games. Each game is replayed at most
// once, whichever entries it stands for.
std::vector<TVerifiedEntry> VerifyTables(
    const TResultsTable& byRows, const TResultsTable& byBalls, const std::vector<TGameRecord>& games);

// For every game, in the order given, whether its replay confirms an entry of either table: it is the entry's game
// (IsGameOfEntry) and comes out exactly. Two games with the same result under the same name may both confirm one
// entry. Each game is replayed at most once, and only those that some entry may stand for.
std::vector<bool> ConfirmedGames(
    const TResultsTable& byRows, const TResultsTable& byBalls, const std::vector<TGameRecord>& games);

} // namespace brusvel
