// libFuzzer target for the history reader: any bytes as the contents of history.jsonl. Reading never fails, and
// every game it finds, with the name that a naming line gave it, comes back equal through its written line, so
// nothing the reader accepts is lost by a rewrite.

#include "history/file/HistoryFile.h"

#include <cstdint>
#include <string_view>

using namespace brusvel;

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const THistory history = ParseHistory(bytes);
    for (const TGameRecord& game : history.Games) {
        const std::string line = HistoryLine(game);
        Check(!line.empty() && line.find('\n') == line.size() - 1);
        Check(ParseHistoryLine(std::string_view(line).substr(0, line.size() - 1)) == game);
    }
    // The bytes as one line, as the reader of a line sees them.
    if (const std::optional<TGameRecord> game = ParseHistoryLine(bytes)) {
        const std::string line = HistoryLine(*game);
        Check(ParseHistoryLine(std::string_view(line).substr(0, line.size() - 1)) == game);
    }
    if (const std::optional<TGameNaming> naming = ParseNamingLine(bytes)) {
        const std::string line = NamingLine(*naming);
        Check(ParseNamingLine(std::string_view(line).substr(0, line.size() - 1)) == naming);
    }
    return 0;
}
