#include "history/HistoryFile.h"

#include "history/JsonLine.h"
#include "history/ReplayText.h"
#include "history/UtcTime.h"
#include "platform/Cp1251.h"

#include <charconv>
#include <limits>

namespace brusvel {

namespace {

std::optional<TGameEnd> EndOf(std::string_view text)
{
    if (text == "gameover")
        return TGameEnd::GameOver;
    if (text == "restart")
        return TGameEnd::Restarted;
    if (text == "close")
        return TGameEnd::Closed;
    return std::nullopt;
}

std::string SeedText(std::uint64_t seed)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, seed >>= 4)
        text[std::size_t(i)] = Hex[seed & 0xF];
    return text;
}

std::optional<std::uint64_t> SeedOf(std::string_view text)
{
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t seed = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            seed = seed << 4 | std::uint64_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            seed = seed << 4 | std::uint64_t(c - 'a' + 10);
        else
            return std::nullopt;
    }
    return seed;
}

// A whole number in the type's range, written as JSON writes one: no fraction, no exponent.
template <typename T>
bool IntegerOf(const TJsonValue& value, T& target)
{
    if (value.Kind != TJsonValue::TKind::Number)
        return false;
    const std::string& text = value.Text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), target);
    return error == std::errc() && end == text.data() + text.size();
}

// Which of the fields a line has shown so far; each must come exactly once.
enum TField : unsigned {
    FieldV = 1 << 0,
    FieldStart = 1 << 1,
    FieldSeed = 1 << 2,
    FieldEnd = 1 << 3,
    FieldFigures = 1 << 4,
    FieldRows = 1 << 5,
    FieldPoints = 1 << 6,
    FieldDuration = 1 << 7,
    FieldPaused = 1 << 8,
    FieldKeys = 1 << 9,
    FieldName = 1 << 10,
    FieldReplay = 1 << 11,
    AllFields = (1 << 12) - 1,
};

// Reads one member into the record; false when the member is not one of version 1 or its value is not.
bool ReadMember(const std::string& key, const TJsonValue& value, TGameRecord& record, unsigned& seen)
{
    using TKind = TJsonValue::TKind;
    if (key == "v") {
        int version = 0;
        seen |= FieldV;
        return IntegerOf(value, version) && version == HistoryVersion;
    }
    if (key == "start") {
        seen |= FieldStart;
        const std::optional<std::int64_t> start =
            value.Kind == TKind::String ? ParseUtcTimeText(value.Text) : std::nullopt;
        record.StartUtcMs = start.value_or(0);
        return start.has_value();
    }
    if (key == "seed") {
        seen |= FieldSeed;
        const std::optional<std::uint64_t> seed = value.Kind == TKind::String ? SeedOf(value.Text) : std::nullopt;
        record.Seed = seed.value_or(0);
        return seed.has_value();
    }
    if (key == "end") {
        seen |= FieldEnd;
        const std::optional<TGameEnd> end = value.Kind == TKind::String ? EndOf(value.Text) : std::nullopt;
        record.End = end.value_or(TGameEnd::GameOver);
        return end.has_value();
    }
    if (key == "figures") {
        seen |= FieldFigures;
        return IntegerOf(value, record.Figures);
    }
    if (key == "rows") {
        seen |= FieldRows;
        return IntegerOf(value, record.Rows);
    }
    if (key == "points") {
        seen |= FieldPoints;
        return IntegerOf(value, record.Points);
    }
    if (key == "duration_ms") {
        seen |= FieldDuration;
        return IntegerOf(value, record.DurationMs);
    }
    if (key == "paused_ms") {
        seen |= FieldPaused;
        return IntegerOf(value, record.PausedMs);
    }
    if (key == "keys") {
        seen |= FieldKeys;
        return IntegerOf(value, record.KeyPresses);
    }
    if (key == "name") {
        seen |= FieldName;
        if (value.Kind == TKind::String)
            record.Name = Utf8ToCp1251(value.Text);
        return value.Kind == TKind::String || value.Kind == TKind::Null;
    }
    if (key == "replay") {
        seen |= FieldReplay;
        if (value.Kind == TKind::String)
            record.Replay = DecodeReplay(value.Text);
        return (value.Kind == TKind::String && record.Replay) || value.Kind == TKind::Null;
    }
    return false;
}

} // namespace

const char* GameEndText(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver:
        return "gameover";
    case TGameEnd::Restarted:
        return "restart";
    case TGameEnd::Closed:
        return "close";
    }
    return "gameover";
}

std::string HistoryLine(const TGameRecord& record)
{
    std::string line = "{\"v\":" + std::to_string(HistoryVersion);
    line += ",\"start\":\"" + UtcTimeText(record.StartUtcMs) + "\"";
    line += ",\"seed\":\"" + SeedText(record.Seed) + "\"";
    line += ",\"end\":\"" + std::string(GameEndText(record.End)) + "\"";
    line += ",\"figures\":" + std::to_string(record.Figures);
    line += ",\"rows\":" + std::to_string(record.Rows);
    line += ",\"points\":" + std::to_string(record.Points);
    line += ",\"duration_ms\":" + std::to_string(record.DurationMs);
    line += ",\"paused_ms\":" + std::to_string(record.PausedMs);
    line += ",\"keys\":" + std::to_string(record.KeyPresses);
    line += ",\"name\":";
    if (record.Name)
        AppendJsonString(line, Cp1251ToUtf8(*record.Name));
    else
        line += "null";
    line += ",\"replay\":";
    if (record.Replay)
        AppendJsonString(line, EncodeReplay(*record.Replay));
    else
        line += "null";
    line += "}\n";
    return line;
}

std::optional<TGameRecord> ParseHistoryLine(std::string_view line)
{
    const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
    if (!object)
        return std::nullopt;
    TGameRecord record;
    unsigned seen = 0;
    for (const auto& [key, value] : *object)
        if (!ReadMember(key, value, record, seen))
            return std::nullopt;
    if (seen != AllFields)
        return std::nullopt;
    return record;
}

THistory ParseHistory(std::string_view bytes)
{
    THistory history;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            break;
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        // A blank line holds no game, and a rewrite loses nothing by leaving it out.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        if (std::optional<TGameRecord> record = ParseHistoryLine(line))
            history.Games.push_back(std::move(*record));
        else
            ++history.SkippedLines;
    }
    return history;
}

} // namespace brusvel
