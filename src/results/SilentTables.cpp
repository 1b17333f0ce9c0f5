/*
 * Loads a folder's results through TFileResults with dialogs that show nothing, then returns
 * copies of both tables.
 */
#include "results/SilentTables.h"

#include <stdexcept>

namespace brusvel {

namespace {

class TSilentDialogs : public IResultsDialogs {
public:
    void ShowMalformedFile() override {}
    // False counts as a cancelled edit, on which TGlass::RecordResult returns without inserting
    // anything.
    bool EditName(std::string&) override { return false; }
    int ShowTable(TFileResults&) override { return 0; }
};

} // namespace

std::optional<TResultsTables> ReadTablesSilently(const std::filesystem::path& directory)
{
    TSilentDialogs dialogs;
    TFileResults results(directory, dialogs);
    try {
        results.Load();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return TResultsTables{results.ByRows, results.ByBalls};
}

} // namespace brusvel
