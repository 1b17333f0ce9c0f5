#include "tools/results/Recovery.h"

#include "platform/Text.h"
#include "results/ResultsText.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace brusvel {

namespace {

// The shape of what StrToInt reads, with no more digits than 32 bits need. StrToInt reports a failure by an
// exception, which costs microseconds, and a damaged file can hold millions of lines that are plainly no number.
bool LooksLikeNumber(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    line.remove_prefix(start);
    if (line.starts_with('+') || line.starts_with('-'))
        line.remove_prefix(1);
    bool hexadecimal = true;
    if (line.starts_with('$') || line.starts_with('x') || line.starts_with('X'))
        line.remove_prefix(1);
    else if (line.starts_with("0x") || line.starts_with("0X"))
        line.remove_prefix(2);
    else
        hexadecimal = false;
    if (line.empty() ||
        line.find_first_not_of(hexadecimal ? "0123456789abcdefABCDEF" : "0123456789") != std::string_view::npos)
        return false;
    const std::size_t significant = line.size() - std::min(line.size() - 1, line.find_first_not_of('0'));
    return significant <= (hexadecimal ? 8u : 10u);
}

std::optional<std::int32_t> Number(std::string_view line)
{
    if (!LooksLikeNumber(line))
        return std::nullopt;
    try {
        return StrToInt(line);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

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
        FReader.ReadLine();
        Skip({kind, FReader.LineNumber(), failedLine, found});
    }

    void ReadKey()
    {
        TResultsLineReader after = FReader;
        const std::string_view key = after.ReadLine();
        if (key == ResultsKey) {
            FReader = after;
            return;
        }
        Skip({TSkipKind::BadKey, 1, 1, key});
        // A line that a record or the marker can begin with is read as such: the key line was lost, not damaged.
        if (!Number(key) && key != ResultsMarker)
            FReader = after;
    }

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
        const auto rows = Number(first);
        if (!rows)
            return Fail(TSkipKind::NotRows, line, first);
        if (attempt.AtEnd())
            return Fail(TSkipKind::NoBalls, line + 1);
        const std::string_view second = attempt.ReadLine();
        if (HasNul(second))
            return Fail(TSkipKind::Nul, line + 1, second);
        const auto balls = Number(second);
        if (!balls)
            return Fail(TSkipKind::NotBalls, line + 1, second);
        if (attempt.AtEnd())
            return Fail(TSkipKind::NoName, line + 2);
        const std::string_view name = attempt.ReadLine();
        if (HasNul(name))
            return Fail(TSkipKind::Nul, line + 2, name);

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
            known.insert(key);
            offered.insert(std::move(key));
            store.InsertByRows(record);
            store.InsertByBalls(record);
        }
    }
    counts.Offered = offered.size();
    // The offered records differ from each other and from what the tables held, so each one found is one kept.
    std::set<TRecordKey> ranked;
    for (const TResultsTable* table : {&store.ByRows, &store.ByBalls})
        for (std::int32_t number = 1; number <= table->UsedEntries(); ++number)
            if (offered.contains(Key((*table)[number])))
                ranked.insert(Key((*table)[number]));
    counts.Ranked = ranked.size();
    return counts;
}

} // namespace brusvel
