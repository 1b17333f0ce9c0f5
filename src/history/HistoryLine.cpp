/*
 * Turns finished games and confirmed names into single JSON lines and reads them back. Writing
 * builds a line by hand in a fixed key order; reading takes a parsed JSON object member by member
 * into a record, while a bit mask gathers which fields have come. A line is taken whole or not at
 * all: an unknown key, a value of the wrong kind or a missing field drops it. ParseHistory walks
 * the file's bytes in order and puts a name only onto a game already read. Writer and reader spell
 * the keys and end words separately, so a change on one side needs the same change on the other.
 */
#include "history/HistoryLine.h"

#include "history/JsonLine.h"
#include "history/ReplayText.h"
#include "history/UtcTime.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <utility>

namespace brusvel {

namespace {

// The inverse of GameEndText. A word not listed here gives none, and ReadMember then rejects the
// whole line.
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
    // Fills from the last digit backwards, four bits at a time, so small seeds keep their leading
    // zeros: 0x1a puts 'a' at index 15 and '1' at index 14, and the rest stay '0'.
    for (int i = 15; i >= 0; --i, seed >>= 4)
        text[std::size_t(i)] = Hex[seed & 0xF];
    return text;
}

std::optional<std::uint64_t> SeedOf(std::string_view text)
{
    // Sixteen digits of four bits fill the 64 exactly, so the shifts below push no digit out.
    // Capitals are refused, as SeedText writes none.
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
    // from_chars stops at the first character it cannot use and still reports success: "1.5" gives
    // 1 with end at the point. Only the check of end turns such a text away; a number too large
    // for T comes back as an error.
    return error == std::errc() && end == text.data() + text.size();
}

// A line of another version fails here, and ParseHistory counts it among the skipped ones.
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
    // The twelve bits above together, 4095. A new field needs its own bit and a larger shift here,
    // or GameOf would compare against the wrong mask.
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
        // The 0 never reaches a caller: the false returned below makes GameOf drop the record.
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
    if (key == "name") {
        seen |= FieldName;
        // A null leaves Name unset, which HistoryLine writes as null again.
        if (value.Kind == TKind::String)
            record.Name = Utf8ToCp1251(value.Text);
        return value.Kind == TKind::String || value.Kind == TKind::Null;
    }
    if (key == "replay") {
        seen |= FieldReplay;
        if (value.Kind == TKind::String)
            record.Replay = DecodeReplay(value.Text);
        // A replay text that does not decode costs the whole game, not just its replay; null is
        // the valid way to have none.
        return (value.Kind == TKind::String && record.Replay) || value.Kind == TKind::Null;
    }
    return false;
}

// Numbered apart from TField: bit 1 means "named" here and "start" there, so the two masks must
// not be mixed.
enum TNamingField : unsigned {
    NamingV = 1 << 0,
    NamingNamed = 1 << 1,
    NamingStart = 1 << 2,
    NamingName = 1 << 3,
    AllNamingFields = (1 << 4) - 1,
};

// Reads one member of a naming line; false when the member is not one of version 1 or its value is not. A naming
// line always carries a name: the name window confirms nothing else.
bool ReadNamingMember(const std::string& key, const TJsonValue& value, TGameNaming& naming, unsigned& seen)
{
    if (key == "v") {
        seen |= NamingV;
        return IsThisVersion(value);
    }
    if (key == "named") {
        seen |= NamingNamed;
        const std::optional<std::uint64_t> seed = SeedOf(value);
        naming.Seed = seed.value_or(0);
        return seed.has_value();
    }
    if (key == "start") {
        seen |= NamingStart;
        const std::optional<std::int64_t> start = StartOf(value);
        naming.StartUtcMs = start.value_or(0);
        return start.has_value();
    }
    if (key == "name") {
        seen |= NamingName;
        if (value.Kind == TJsonValue::TKind::String)
            naming.Name = Utf8ToCp1251(value.Text);
        return value.Kind == TJsonValue::TKind::String;
    }
    return false;
}

// The key alone decides, wherever it stands in the object. A naming line with a bad value is thus
// still judged as a naming line, and no valid game is mistaken for one, since ReadMember refuses
// "named".
bool IsNaming(const TJsonObject& object)
{
    return std::any_of(object.begin(), object.end(), [](const auto& member) { return member.first == "named"; });
}

std::optional<TGameRecord> GameOf(const TJsonObject& object)
{
    TGameRecord record;
    unsigned seen = 0;
    for (const auto& [key, value] : object)
        if (!ReadMember(key, value, record, seen))
            return std::nullopt;
    // Catches what the loop cannot: a line whose members are all good but too few, down to an
    // empty object.
    if (seen != AllFields)
        return std::nullopt;
    return record;
}

std::optional<TGameNaming> NamingOf(const TJsonObject& object)
{
    TGameNaming naming;
    unsigned seen = 0;
    for (const auto& [key, value] : object)
        if (!ReadNamingMember(key, value, naming, seen))
            return std::nullopt;
    if (seen != AllNamingFields)
        return std::nullopt;
    return naming;
}

// Finds the game that a naming line names among the games read so far, the last of them when two share a seed
// and a start. The name almost always follows its game at once, so the older games are indexed only once a name
// for one of them turns up, and each of them once, which keeps reading linear however the lines are ordered.
class TNamedGames {
public:
    explicit TNamedGames(std::vector<TGameRecord>& games) : FGames(games) {}

    // The pointer is good only until the next game is added, as the vector may then move its
    // records. Null when no game read so far matches.
    TGameRecord* Find(const TGameNaming& naming)
    {
        if (!FGames.empty() && KeyOf(FGames.back()) == KeyOf(naming))
            return &FGames.back();
        // Resumes where the last search stopped: with five games indexed and two added since, only
        // indices 5 and 6 are entered. A later game with the same key overwrites the earlier
        // index, so the last one wins here as well. This relies on games only ever being appended.
        for (; FIndexed < FGames.size(); ++FIndexed)
            FIndex[KeyOf(FGames[FIndexed])] = FIndexed;
        const auto found = FIndex.find(KeyOf(naming));
        return found == FIndex.end() ? nullptr : &FGames[found->second];
    }

private:
    using TKey = std::pair<std::uint64_t, std::int64_t>;

    // One key for games and namings alike, so both sides of a comparison use the same two fields.
    template <typename T>
    static TKey KeyOf(const T& game)
    {
        return {game.Seed, game.StartUtcMs};
    }

    std::vector<TGameRecord>& FGames;
    std::size_t FIndexed = 0;
    // Holds positions rather than pointers, which would dangle once the vector grows.
    std::map<TKey, std::size_t> FIndex;
};

} // namespace

const char* GameEndText(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver: return "gameover";
    case TGameEnd::Restarted: return "restart";
    case TGameEnd::Closed: return "close";
    case TGameEnd::Interrupted: return "interrupted";
    }
    // Reached only by a value outside the enumerators, which is then written as a game over.
    return "gameover";
}

// Writes all twelve keys that GameOf demands, with null where there is no name or replay; leaving
// a key out would make the line unreadable.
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

// Seed and start must be those of the game's own line, since TNamedGames matches on both.
std::string NamingLine(const TGameNaming& naming)
{
    std::string line = "{\"v\":" + std::to_string(HistoryVersion);
    line += ",\"named\":\"" + SeedText(naming.Seed) + "\"";
    line += ",\"start\":\"" + UtcTimeText(naming.StartUtcMs) + "\"";
    line += ",\"name\":";
    AppendJsonString(line, Cp1251ToUtf8(naming.Name));
    line += "}\n";
    return line;
}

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

THistory ParseHistory(std::string_view bytes)
{
    THistory history;
    TNamedGames named(history.Games);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // The unfinished tail leaves no trace in the result, so KeepWithinBound looks at the
        // file's last byte itself.
        if (end == std::string_view::npos)
            break;
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        // A blank line holds no game, and a rewrite loses nothing by leaving it out.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        // Parsed once and handed to either reader; ParseHistoryLine and ParseNamingLine would each
        // parse the text anew.
        const std::optional<TJsonObject> object = ParseFlatJsonObject(line);
        if (!object) {
            // Any count above zero makes KeepWithinBound keep the old file beside the rewritten
            // one.
            ++history.SkippedLines;
        } else if (!IsNaming(*object)) {
            if (std::optional<TGameRecord> record = GameOf(*object))
                history.Games.push_back(std::move(*record));
            else
                ++history.SkippedLines;
        } else if (std::optional<TGameNaming> naming = NamingOf(*object)) {
            // The name of a game that the bound has dropped, or whose line never reached the file, names nothing.
            if (TGameRecord* game = named.Find(*naming))
                game->Name = std::move(naming->Name);
        } else {
            ++history.SkippedLines;
        }
    }
    return history;
}

} // namespace brusvel
