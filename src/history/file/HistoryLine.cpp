/*
 * Translates between records and the history's lines of JSON, one flat object per line. Writing
 * builds the text member by member; reading parses the object, then checks every member by its key
 * and gathers bits for those seen, so that a line with a missing, unknown or malformed member
 * gives no record at all. Naming and declining lines share one writer and one reader, told apart
 * by the key that holds the seed. ParseHistoryEntry sorts a line into its kind by looking for
 * those keys first, and takes what has neither for a game.
 */
#include "history/file/HistoryLine.h"

#include "history/file/JsonLine.h"
#include "history/record/ReplayText.h"
#include "platform/Cp1251.h"
#include "platform/UtcTime.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace brusvel {

namespace {

// The inverse of GameEndText: a new end needs its word in both, or lines written with it will not
// read back.
std::optional<TGameEnd> EndOf(std::string_view text)
{
    if (text == "gameover")
        return TGameEnd::GameOver;
    if (text == "restart")
        return TGameEnd::Restarted;
    if (text == "close")
        return TGameEnd::Closed;
    if (text == "interrupted")
        return TGameEnd::Interrupted;
    return std::nullopt;
}

std::string SeedText(std::uint64_t seed)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit back, four bits a step, so the leading zeros stay: seed 42 gives
    // 'a' at 15 and '2' at 14, after fourteen zeros.
    for (int i = 15; i >= 0; --i, seed >>= 4)
        text[std::size_t(i)] = Hex[seed & 0xF];
    return text;
}

std::optional<std::uint64_t> SeedOf(std::string_view text)
{
    // SeedText always writes 16 digits. The fixed length also means that the shifts below fill the
    // 64 bits exactly and push none out.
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
    // from_chars stops at the first character that is not a digit, so for "1.5" it stores 1 and
    // succeeds; only the check of end refuses it. A number too large for T gives an error, and so
    // does a minus sign where T is unsigned. As target may be written even on a refusal, callers
    // must drop it when this returns false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), target);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsThisVersion(const TJsonValue& value)
{
    int version = 0;
    return IntegerOf(value, version) && version == HistoryVersion;
}

std::optional<std::int64_t> StartOf(const TJsonValue& value)
{
    return value.Kind == TJsonValue::TKind::String ? ParseUtcTimeText(value.Text) : std::nullopt;
}

std::optional<std::uint64_t> SeedOf(const TJsonValue& value)
{
    return value.Kind == TJsonValue::TKind::String ? SeedOf(value.Text) : std::nullopt;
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
    // The lowest twelve bits, 4095. A new field takes the next bit and raises this shift by one,
    // and from then on lines without that field are refused.
    AllFields = (1 << 12) - 1,
};

// Reads one member into the record; false when the member is not one of version 1 or its value is not.
bool ReadMember(const std::string& key, const TJsonValue& value, TGameRecord& record, unsigned& seen)
{
    using TKind = TJsonValue::TKind;
    if (key == "v") {
        seen |= FieldV;
        return IsThisVersion(value);
    }
    if (key == "start") {
        seen |= FieldStart;
        const std::optional<std::int64_t> start = StartOf(value);
        // The 0 is only a filler: the false returned with it makes GameOf drop the whole record.
        // The seed and the end below do the same with their own fillers.
        record.StartUtcMs = start.value_or(0);
        return start.has_value();
    }
    if (key == "seed") {
        seen |= FieldSeed;
        const std::optional<std::uint64_t> seed = SeedOf(value);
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
    // A game without a name has null here, which leaves record.Name unset. The member itself must
    // still be present, as its bit is part of AllFields.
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
        // Null stands for a replay that was dropped or never kept. A string that does not decode
        // refuses the whole line, the summary included, rather than passing for a game without a
        // replay.
        return (value.Kind == TKind::String && record.Replay) || value.Kind == TKind::Null;
    }
    // An unknown key refuses the line, so adding a member to HistoryLine makes its lines
    // unreadable to a reader without a branch for it.
    return false;
}

enum TMarkField : unsigned {
    MarkV = 1 << 0,
    MarkGame = 1 << 1,
    MarkStart = 1 << 2,
    MarkName = 1 << 3,
};

// The members of a line that marks a game, a naming or a declining line: its version, the game's seed under the
// line's own key, the game's start, and a name where withName. False when a member is not one of version 1 or its
// value is not, or one is missing. A naming line always carries a name: the name window confirms nothing else.
bool ReadMark(const TJsonObject& object, std::string_view gameKey, bool withName, TGameKey& game, std::string& name)
{
    unsigned seen = 0;
    for (const auto& [key, value] : object) {
        bool valid = false;
        if (key == "v") {
            seen |= MarkV;
            valid = IsThisVersion(value);
        } else if (key == gameKey) {
            seen |= MarkGame;
            const std::optional<std::uint64_t> seed = SeedOf(value);
            game.Seed = seed.value_or(0);
            valid = seed.has_value();
        } else if (key == "start") {
            seen |= MarkStart;
            const std::optional<std::int64_t> start = StartOf(value);
            game.StartUtcMs = start.value_or(0);
            valid = start.has_value();
        } else if (key == "name" && withName) {
            // Without withName a name member matches no branch, valid stays false, and the line is
            // refused.
            seen |= MarkName;
            if (value.Kind == TJsonValue::TKind::String)
                name = Utf8ToCp1251(value.Text);
            valid = value.Kind == TJsonValue::TKind::String;
        }
        if (!valid)
            return false;
    }
    // The bits must match exactly: 1 + 2 + 4 + 8 = 15 for a naming line, 7 for a declining one.
    return seen == (MarkV | MarkGame | MarkStart | (withName ? unsigned(MarkName) : 0U));
}

bool Has(const TJsonObject& object, std::string_view name)
{
    return std::any_of(object.begin(), object.end(), [name](const auto& member) { return member.first == name; });
}

std::optional<TGameRecord> GameOf(const TJsonObject& object)
{
    TGameRecord record;
    unsigned seen = 0;
    for (const auto& [key, value] : object)
        if (!ReadMember(key, value, record, seen))
            return std::nullopt;
    if (seen != AllFields)
        return std::nullopt;
    return record;
}

std::optional<TGameNaming> NamingOf(const TJsonObject& object)
{
    TGameKey game;
    TGameNaming naming;
    if (!ReadMark(object, "named", true, game, naming.Name))
        return std::nullopt;
    naming.Seed = game.Seed;
    naming.StartUtcMs = game.StartUtcMs;
    return naming;
}

std::optional<TGameKey> DecliningOf(const TJsonObject& object)
{
    TGameKey game;
    // Only fills ReadMark's parameter; with withName false nothing is written to it.
    std::string none;
    if (!ReadMark(object, "declined", false, game, none))
        return std::nullopt;
    return game;
}

std::string MarkLine(std::string_view gameKey, TGameKey game)
{
    // The object is left open, so that the caller can add its own members before the closing brace
    // and the line's end.
    std::string line = "{\"v\":" + std::to_string(HistoryVersion);
    line += ",\"" + std::string(gameKey) + "\":\"" + SeedText(game.Seed) + "\"";
    line += ",\"start\":\"" + UtcTimeText(game.StartUtcMs) + "\"";
    return line;
}

} // namespace

const char* GameEndText(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver: return "gameover";
    case TGameEnd::Restarted: return "restart";
    case TGameEnd::Closed: return "close";
    case TGameEnd::Interrupted: return "interrupted";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new end has no case.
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
    // The name can hold any characters, so it goes through the JSON escaping; the start, seed and
    // end above are put between quotes as they are.
    if (record.Name)
        AppendJsonString(line, Cp1251ToUtf8(*record.Name));
    else
        line += "null";
    line += ",\"replay\":";
    if (record.Replay)
        AppendJsonString(line, EncodeReplay(*record.Replay));
    else
        line += "null";
    // The line carries its own end: BoundedHistory joins lines with nothing between them, and
    // WriteAtEnd takes a last byte other than a newline for a line cut short.
    line += "}\n";
    return line;
}

std::string NamingLine(const TGameNaming& naming)
{
    // The braces fill TGameKey by position, the start before the seed.
    std::string line = MarkLine("named", {naming.StartUtcMs, naming.Seed});
    line += ",\"name\":";
    AppendJsonString(line, Cp1251ToUtf8(naming.Name));
    line += "}\n";
    return line;
}

std::string DecliningLine(TGameKey game)
{
    return MarkLine("declined", game) + "}\n";
}

// Takes games only: a naming or declining line has a key that ReadMember does not know, and gives
// nothing.
std::optional<TGameRecord> ParseHistoryLine(std::string_view line)
{
    const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
    return object ? GameOf(*object) : std::nullopt;
}

std::optional<TGameNaming> ParseNamingLine(std::string_view line)
{
    const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
    return object ? NamingOf(*object) : std::nullopt;
}

THistoryEntry ParseHistoryEntry(std::string_view line)
{
    // An empty line counts as blank too, and so does a lone carriage return left by a
    // two-character line end.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos)
        return TBlankLine{};
    const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
    if (!object)
        return TUnreadableLine{};
    // The key alone settles the kind. A line with "named" that fails its checks is not tried as a
    // game but falls through to the unreadable result at the end, as a bad declining line or game
    // does.
    if (Has(*object, "named")) {
        if (std::optional<TGameNaming> naming = NamingOf(*object))
            return std::move(*naming);
    } else if (Has(*object, "declined")) {
        if (const std::optional<TGameKey> game = DecliningOf(*object))
            return TGameDeclining{*game};
    } else if (std::optional<TGameRecord> record = GameOf(*object)) {
        return std::move(*record);
    }
    return TUnreadableLine{};
}

} // namespace brusvel
