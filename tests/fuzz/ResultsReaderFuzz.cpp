// libFuzzer target for the results reader: any bytes as the contents of results.bxr, through the same code that
// Load runs once the file is read. A malformed file gives empty tables and exactly one message; a good one comes
// back unchanged through Save and Load, up to each table's first empty entry, as Save writes them.

#include "results/FileResults.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace brusvel;

namespace {

class TCountingDialogs : public IResultsDialogs {
public:
    int MalformedShown = 0;
    void ShowMalformedFile() override { ++MalformedShown; }
    bool EditName(std::string&) override { std::abort(); }
    int ShowTable(TFileResults&) override { std::abort(); }
};

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool IsEmpty(const TResultsTable& table)
{
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number)
        if (table[number] != TRecFileResult{})
            return false;
    return true;
}

// What Save keeps of a table: the entries before the first empty one.
TResultsTable AsSaved(const TResultsTable& table)
{
    TResultsTable saved;
    for (std::int32_t number = 1; number <= table.UsedEntries(); ++number)
        saved[number] = table[number];
    return saved;
}

bool SameTables(const TResultsTable& a, const TResultsTable& b)
{
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number)
        if (a[number] != b[number])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TCountingDialogs dialogs;
    TFileResults results("/nonexistent", dialogs);
    const bool accepted = results.LoadBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!accepted) {
        Check(dialogs.MalformedShown == 1);
        Check(IsEmpty(results.ByRows) && IsEmpty(results.ByBalls));
        return 0;
    }
    Check(dialogs.MalformedShown == 0);
    TFileResults again("/nonexistent", dialogs);
    Check(again.LoadBytes(results.SaveBytes()));
    Check(dialogs.MalformedShown == 0);
    Check(SameTables(again.ByRows, AsSaved(results.ByRows)));
    Check(SameTables(again.ByBalls, AsSaved(results.ByBalls)));
    return 0;
}
