/*
 * Reads what it can from a damaged results text and merges it into a store. TRecoveringReader
 * tries each record on a copy of its line reader and moves the real one forward only when it knows
 * how many lines to give up, so a failed try costs one line. The records go to one of two lists,
 * depending on whether the marker line has been met. MergeRecovered then offers them to both
 * tables, using sets of whole records to drop repeats and count what stayed.
 */
#include "tools/results/Recovery.h"

#include "platform/Text.h"
#include "results/ResultsText.h"

#include <set>
#include <tuple>
#include <utility>

namespace brusvel {

namespace {

bool HasNul(std::string_view line)
{
    return line.find('\0') != std::string_view::npos;
}

class TRecoveringReader {
public:
    explicit TRecoveringReader(std::string_view plain) : FPlain(plain), FReader(plain) {}

    TRecoveredText Read()
    {
        ReadKey();
        // Each call of ReadRecord uses up at least one line, whatever the outcome, and so the loop
        // ends.
        while (!FReader.AtEnd())
            ReadRecord();
        return std::move(FOut);
    }

private:
    std::string_view FPlain;
    TResultsLineReader FReader;
    TRecoveredText FOut;
    bool FMarkerSeen = false;

    void Skip(const TSkip& skip)
    {
        if (FOut.Skipped.size() < TRecoveredText::MaxListedSkips)
            FOut.Skipped.push_back(skip);
        else
            ++FOut.MoreSkipped;
    }

    // The record that began at the current line failed: that line goes, and the next one is tried.
    void Fail(TSkipKind kind, std::int32_t failedLine, std::string_view found = {})
    {
        // FReader still stands where the record began, so this drops its first line, and
        // LineNumber then gives that line's number. The line that failed is tried again as the
        // start of a record.
        FReader.ReadLine();
        Skip({kind, FReader.LineNumber(), failedLine, found});
    }

    void ReadKey()
    {
        // Read on a copy, so that the line can be left in place for ReadRecord.
        TResultsLineReader after = FReader;
        const std::string_view key = after.ReadLine();
        if (key == ResultsKey) {
            FReader = after;
            return;
        }
        Skip({TSkipKind::BadKey, 1, 1, key});
        // A line that a record or the marker can begin with is read as such: the key line was lost, not damaged.
        if (!TryStrToInt(key) && key != ResultsMarker)
            FReader = after;
    }

    // Takes one record or one marker line. If the points are lost and the lines are 12, Ann, 7,
    // 90, Bob, then 12 fails because Ann is no number, Ann fails as a row count, and 7, 90, Bob is
    // read whole. One damaged record can thus give several skips.
    void ReadRecord()
    {
        TResultsLineReader attempt = FReader;
        const std::string_view first = attempt.ReadLine();
        const std::int32_t line = attempt.LineNumber();
        if (HasNul(first))
            return Fail(TSkipKind::Nul, line, first);
        if (first == ResultsMarker) {
            FReader = attempt;
            if (FMarkerSeen)
                Skip({TSkipKind::SecondMarker, line, line, {}});
            FMarkerSeen = true;
            return;
        }
        const auto rows = TryStrToInt(first);
        if (!rows)
            return Fail(TSkipKind::NotRows, line, first);
        if (attempt.AtEnd())
            return Fail(TSkipKind::NoBalls, line + 1);
        const std::string_view second = attempt.ReadLine();
        if (HasNul(second))
            return Fail(TSkipKind::Nul, line + 1, second);
        const auto balls = TryStrToInt(second);
        if (!balls)
            return Fail(TSkipKind::NotBalls, line + 1, second);
        if (attempt.AtEnd())
            return Fail(TSkipKind::NoName, line + 2);
        const std::string_view name = attempt.ReadLine();
        if (HasNul(name))
            return Fail(TSkipKind::Nul, line + 2, name);

        // From here the record's three lines are used up, even if it is then skipped as cut or
        // empty.
        FReader = attempt;
        // A cut name would come back as a result that nobody played, beside the whole one in the other table.
        if (FReader.AtEnd() && !FPlain.ends_with('\r'))
            return Skip({TSkipKind::CutName, line, line + 2, name});
        TRecFileResult record{*rows, *balls, std::string(name)};
        if (record.IsEmpty())
            return Skip({TSkipKind::EmptyRecord, line, line + 2, {}});
        (FMarkerSeen ? FOut.ByBalls : FOut.ByRows).push_back(std::move(record));
    }
};

using TRecordKey = std::tuple<std::int32_t, std::int32_t, std::string>;

TRecordKey Key(const TRecFileResult& record)
{
    return {record.Rows, record.Balls, record.Name};
}

// Entries of a table are numbered from 1, and those past UsedEntries are not looked at.
void AddUsed(std::set<TRecordKey>& keys, const TResultsTable& table)
{
    for (std::int32_t number = 1; number <= table.UsedEntries(); ++number)
        keys.insert(Key(table[number]));
}

} // namespace

TRecoveredText RecoverResultsText(std::string_view plain)
{
    return TRecoveringReader(plain).Read();
}

TMergeCounts MergeRecovered(TFileResults& store, const TRecoveredText& recovered)
{
    TMergeCounts counts;
    std::set<TRecordKey> known;
    AddUsed(known, store.ByRows);
    AddUsed(known, store.ByBalls);
    std::set<TRecordKey> offered;
    for (const auto* part : {&recovered.ByRows, &recovered.ByBalls}) {
        for (const TRecFileResult& record : *part) {
            TRecordKey key = Key(record);
            if (known.contains(key)) {
                ++counts.Duplicates;
                continue;
            }
            // The key is copied here before the next line moves it away. Being known from now on,
            // the same result met again in the other list counts as a duplicate: 10 results, each
            // held twice, make 10 offered and 10 duplicates.
            known.insert(key);
            offered.insert(std::move(key));
            store.InsertByRows(record);
            store.InsertByBalls(record);
        }
    }
    counts.Offered = offered.size();
    // The offered records differ from each other and from what the tables held, so each one found is one kept.
    std::set<TRecordKey> ranked;
    // Counted after the last insertion, because a later record can push an earlier one out. A set
    // is used since one record may stand in both tables: with one in both, one in a single table
    // and one in neither, Ranked is 2.
    for (const TResultsTable* table : {&store.ByRows, &store.ByBalls})
        for (std::int32_t number = 1; number <= table->UsedEntries(); ++number)
            if (offered.contains(Key((*table)[number])))
                ranked.insert(Key((*table)[number]));
    counts.Ranked = ranked.size();
    return counts;
}

} // namespace brusvel
