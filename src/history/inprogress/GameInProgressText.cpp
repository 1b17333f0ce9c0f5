#include "history/inprogress/GameInProgressText.h"

#include "history/file/JsonLine.h"
#include "history/record/ReplayText.h"

#include <charconv>
#include <optional>

namespace brusvel {

namespace {

// Every header starts so; the format's version is its 1.
constexpr std::string_view HeaderStart = "{\"playing\":1,";

template <typename T>
std::optional<T> HeaderNumber(const TJsonValue& value)
{
    T number{};
    const std::string& text = value.Text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (value.Kind != TJsonValue::TKind::Number || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The seed and start of a header line without its LF; false when it is no header of this format.
bool ReadHeader(std::string_view line, TGameInProgressText& game)
{
    const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
    if (!object || object->size() != 3 || (*object)[0].first != "playing" || (*object)[0].second.Text != "1" ||
        (*object)[1].first != "seed" || (*object)[2].first != "start")
        return false;
    const std::optional<std::uint64_t> seed = HeaderNumber<std::uint64_t>((*object)[1].second);
    const std::optional<std::int64_t> start = HeaderNumber<std::int64_t>((*object)[2].second);
    if (!seed || !start)
        return false;
    game.Seed = *seed;
    game.StartUtcMs = *start;
    return true;
}

} // namespace

std::string GameInProgressHeader(std::uint64_t seed, std::int64_t startUtcMs)
{
    return std::string(HeaderStart) + "\"seed\":" + std::to_string(seed) + ",\"start\":" + std::to_string(startUtcMs) +
        "}\n";
}

TGameInProgressText ParseGameInProgress(std::string_view bytes)
{
    using TKind = TGameInProgressText::TKind;
    TGameInProgressText game;
    // Blocks that never reached the disk before a power cut read as zero bytes, at the end of the file: a header
    // written but not yet synced may leave nothing else.
    bytes = bytes.substr(0, bytes.find_last_not_of('\0') + 1);
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        // The header is written with one call; a kill or a power cut in it leaves the start of a header alone, or
        // nothing at all.
        const bool headerCut = bytes.substr(0, HeaderStart.size()) == HeaderStart.substr(0, bytes.size());
        game.Kind = headerCut ? TKind::NoGame : TKind::Damaged;
        return game;
    }
    if (!ReadHeader(bytes.substr(0, lineEnd), game)) {
        game.Kind = TKind::Damaged;
        return game;
    }
    std::string_view replay = bytes.substr(lineEnd + 1);
    // A kill in the middle of a write leaves an event's time without its letter.
    replay = replay.substr(0, replay.find_last_not_of("0123456789") + 1);
    std::optional<std::vector<TGameEvent>> events = DecodeReplay(replay);
    if (!events) {
        game.Kind = TKind::Damaged;
        return game;
    }
    game.Events = std::move(*events);
    game.Kind = game.Events.empty() ? TKind::NoGame : TKind::Game;
    return game;
}

} // namespace brusvel
