/*
 * Converts results tables and game records to JSON, and turns JSON back into results tables under
 * strict checks. Export walks the used entries, converts names from code page 1251 to UTF-8 and
 * dumps ordered objects. Import goes from TablesFromJson to Table, then Entry, then Number and
 * Name, and the first violation throws EJsonImportError through Fail. A prefix naming the table
 * and entry is passed down, so a message from the innermost check still says where it arose. The
 * caller's tables are assigned only after both have passed.
 */
#include "tools/results/ResultsJson.h"

#include "history/file/HistoryFile.h"
#include "history/reports/HistoryStats.h"
#include "platform/Cp1251.h"
#include "platform/UtcTime.h"
#include "results/Ranking.h"
#include "tools/ToolLanguage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace brusvel {

namespace {

using TOrderedJson = nlohmann::ordered_json;

constexpr const char* ByRowsKey = "byRows";
constexpr const char* ByBallsKey = "byPoints";
constexpr const char* RowsKey = "rows";
constexpr const char* BallsKey = "points";
constexpr const char* NameKey = "name";

// Table entries are numbered from 1, and UsedEntries bounds the loop, so an empty table becomes an
// empty array. The ordered JSON type keeps the fields in the order they are listed here.
TOrderedJson TableToJson(const TResultsTable& table)
{
    TOrderedJson entries = TOrderedJson::array();
    for (std::int32_t number = 1; number <= table.UsedEntries(); ++number) {
        const TRecFileResult& entry = table[number];
        entries.push_back({{RowsKey, entry.Rows}, {BallsKey, entry.Balls}, {NameKey, Cp1251ToUtf8(entry.Name)}});
    }
    return entries;
}

[[noreturn]] void Fail(const std::string& message)
{
    throw EJsonImportError(message);
}

// The index counts from 0 and the message from 1: index 0 of byRows is reported as entry 1.
std::string Where(const char* table, std::size_t index)
{
    return Say(BRUSVEL_PHRASE("ResultsJson", "%1, запись %2: "), {table, std::to_string(index + 1)});
}

// At least four hexadecimal digits are printed: 0x85 gives U+0085 and 0x1F600 gives U+1F600. Even
// eight digits with the prefix and the final NUL take 11 of the 16 bytes.
std::string CodePoint(char32_t code)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(code));
    return text;
}

std::int32_t Number(const nlohmann::json& value, const std::string& where, const char* key)
{
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    // This is a test of the JSON type, not of the value: 5 passes, while 5.0 is a floating-point
    // number and is refused. An integer too long for 64 bits is also parsed as floating-point and
    // stops here.
    if (!value.is_number_integer())
        Fail(where + Say(BRUSVEL_PHRASE("ResultsJson", "«%1» должно быть целым числом"), {key}));
    // The parser stores non-negative integers as unsigned, so they must be compared as unsigned.
    // Read as signed, 18446744073709551615 would become -1 and slip through the range check. The
    // conversion below relies on this test to lose nothing.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::uint64_t(most)
                                   : value.get<std::int64_t>() < least || value.get<std::int64_t>() > most)
        Fail(where +
            Say(BRUSVEL_PHRASE("ResultsJson", "«%1» = %2 не умещается в 32 бита со знаком"), {key, value.dump()}));
    return std::int32_t(value.get<std::int64_t>());
}

// Returns the name in code page 1251. Both searches must come before the conversion: CR and NUL
// belong to that code page, so looking for characters outside it does not stop them.
std::string Name(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_string())
        Fail(where + Say(BRUSVEL_PHRASE("ResultsJson", "«%1» должно быть строкой"), {NameKey}));
    const std::string& utf8 = value.get_ref<const std::string&>();
    // CR ends a line of the file and NUL makes the whole file unreadable; the game would write blanks instead.
    for (const auto& [byte, picture] : {std::pair{'\r', "CR (U+000D)"}, std::pair{'\0', "NUL (U+0000)"}})
        if (utf8.find(byte) != std::string::npos)
            Fail(where +
                Say(BRUSVEL_PHRASE("ResultsJson", "в имени символ %1, которого в имени быть не может"), {picture}));
    // An invisible character is named by its code alone, and a control one must not reach the terminal.
    if (const auto bad = FindNotInCp1251(utf8)) {
        const std::string code = CodePoint(bad->Code);
        // ASCII is part of the code page, so what remains below 0xA0 is the control range U+0080
        // to U+009F. U+0085 is therefore reported by code only, while U+4E2D is printed together
        // with its code.
        if (bad->Code >= 0xA0)
            Fail(where +
                Say(BRUSVEL_PHRASE("ResultsJson", "в имени символ «%1» (%2), которого нет в кодовой странице 1251"),
                    {utf8.substr(bad->Offset, bad->Length), code}));
        Fail(where +
            Say(BRUSVEL_PHRASE("ResultsJson", "в имени символ (%1), которого нет в кодовой странице 1251"), {code}));
    }
    return Utf8ToCp1251(utf8);
}

// Accepts an object with exactly the three known fields. Unknown fields are refused rather than
// ignored, so a misspelled key is reported by its own name.
TRecFileResult Entry(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_object())
        Fail(where +
            Say(BRUSVEL_PHRASE("ResultsJson", "ожидался объект с полями «%1», «%2», «%3»"),
                {RowsKey, BallsKey, NameKey}));
    for (const auto& [key, member] : value.items())
        if (key != RowsKey && key != BallsKey && key != NameKey)
            Fail(where + Say(BRUSVEL_PHRASE("ResultsJson", "лишнее поле «%1»"), {key}));
    // The lookups below use operator[] on a const value, which has undefined behavior for an
    // absent key, so presence must be established first.
    for (const char* key : {RowsKey, BallsKey, NameKey})
        if (!value.contains(key))
            Fail(where + Say(BRUSVEL_PHRASE("ResultsJson", "нет поля «%1»"), {key}));
    // Braced initializers are evaluated from left to right, so with several bad values the rows
    // are reported first, then the points, then the name.
    return {
        Number(value[RowsKey], where, RowsKey), Number(value[BallsKey], where, BallsKey), Name(value[NameKey], where)};
}

// The game's order of the table, which ranking keeps.
using TRanksAbove = bool (*)(const TRecFileResult&, const TRecFileResult&);

// Builds one table from the array under key. ranksAbove decides whether an entry belongs above its
// predecessor, and orderWords says that same order in the error message, so the two must be
// changed together.
TResultsTable Table(const nlohmann::json& root, const char* key, TRanksAbove ranksAbove, TPhraseSource orderWords)
{
    if (!root.contains(key))
        Fail(Say(BRUSVEL_PHRASE("ResultsJson", "нет таблицы «%1»"), {key}));
    const nlohmann::json& entries = root[key];
    if (!entries.is_array())
        Fail(Say(BRUSVEL_PHRASE("ResultsJson", "«%1» должно быть массивом записей"), {key}));
    // Checked before the table is filled, because the loop writes to positions 1 to entries.size()
    // and must not pass the table's end. An empty array is accepted and gives an empty table.
    if (entries.size() > std::size_t(TResultsTable::Size))
        Fail(Say(BRUSVEL_PHRASE("ResultsJson", "%1: %2 записей, а в таблице их не больше %3"),
            {key, std::to_string(entries.size()), std::to_string(TResultsTable::Size)}));
    TResultsTable table;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string where = Where(key, index);
        TRecFileResult entry = Entry(entries[index], where);
        // An empty entry would end the table for UsedEntries, so the entries after it would be
        // lost without notice.
        if (entry.IsEmpty())
            Fail(where +
                Say(BRUSVEL_PHRASE("ResultsJson",
                    "пустая запись (ряды и баллы 0 или меньше): на ней игра закончила бы "
                    "таблицу")));
        // The table counts from 1, so table[index] is the previous entry: at index 3 the fourth
        // entry is compared with table[3] and then stored in table[4]. Comparing neighbours is
        // enough for the whole table as long as ranksAbove is a consistent order.
        if (index > 0 && ranksAbove(entry, table[std::int32_t(index)]))
            Fail(where +
                Say(BRUSVEL_PHRASE("ResultsJson", "стоит выше записи %1 не по порядку игры: %2"),
                    {std::to_string(index), Say(orderWords)}));
        table[std::int32_t(index) + 1] = std::move(entry);
    }
    return table;
}

std::string ParseErrorPlace(std::string_view json, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    // Adding 1 to i rather than subtracting 1 from byte keeps a byte of 0 from wrapping around.
    // The second bound matters when the error lies at the end of the input, past its last byte.
    for (std::size_t i = 0; i + 1 < byte && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(json[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return Say(BRUSVEL_PHRASE("ResultsJson", "строка %1, знак %2"), {std::to_string(line), std::to_string(column)});
}

TOrderedJson Rate(std::optional<double> value)
{
    if (!value)
        return nullptr;
    // For 45.468 this rounds 4546.8 to 4547 and gives 45.47.
    return std::round(*value * 100) / 100;
}

} // namespace

std::string GamesToJson(const std::vector<TGameRecord>& games)
{
    TOrderedJson array = TOrderedJson::array();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameRecord& game = games[i];
        // A game without a name yields null, which differs from an empty string. The replay itself
        // is not exported, only whether there is one.
        array.push_back({{"number", i + 1}, {"start", UtcTimeText(game.StartUtcMs)}, {"durationMs", game.DurationMs},
            {"pausedMs", game.PausedMs}, {"figures", game.Figures}, {"rows", game.Rows}, {"points", game.Points},
            {"figuresPerMinute", Rate(FiguresPerMinute(game))}, {"keyPresses", game.KeyPresses},
            {"keysPerFigure", Rate(KeysPerFigure(game))}, {"end", GameEndText(game.End)},
            {NameKey, game.Name ? TOrderedJson(Cp1251ToUtf8(*game.Name)) : TOrderedJson(nullptr)},
            {"replay", game.Replay.has_value()}});
    }
    // dump throws on strings that are not valid UTF-8, so names have to be converted before they
    // enter the array.
    return array.dump(2) + '\n';
}

std::string TablesToJson(const TResultsTable& byRows, const TResultsTable& byBalls)
{
    const TOrderedJson root = {{ByRowsKey, TableToJson(byRows)}, {ByBallsKey, TableToJson(byBalls)}};
    return root.dump(2) + '\n';
}

void TablesFromJson(std::string_view json, TResultsTable& byRows, TResultsTable& byBalls)
{
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(Say(
            BRUSVEL_PHRASE("ResultsJson", "это не JSON или JSON с ошибкой (%1)"), {ParseErrorPlace(json, error.byte)}));
    }
    if (!root.is_object())
        Fail(Say(BRUSVEL_PHRASE("ResultsJson", "ожидался объект с таблицами «%1» и «%2»"), {ByRowsKey, ByBallsKey}));
    for (const auto& [key, member] : root.items())
        if (key != ByRowsKey && key != ByBallsKey)
            Fail(Say(BRUSVEL_PHRASE("ResultsJson", "лишнее поле «%1»"), {key}));
    // Both tables are built in locals first. If the second one fails, the exception leaves byRows
    // and byBalls unchanged, so a caller never holds one new table beside an old one.
    TResultsTable rows = Table(root, ByRowsKey, RanksAboveByRows,
        BRUSVEL_PHRASE("ResultsJson", "по рядам, при равных рядах по баллам, от больших к меньшим"));
    TResultsTable balls = Table(root, ByBallsKey, RanksAboveByBalls,
        BRUSVEL_PHRASE("ResultsJson", "по баллам, при равных баллах по рядам, от больших к меньшим"));
    byRows = std::move(rows);
    byBalls = std::move(balls);
}

} // namespace brusvel
