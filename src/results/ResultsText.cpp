#include "results/ResultsText.h"

#include "platform/Text.h"

#include <algorithm>

namespace brusvel {

namespace {

constexpr TPhraseSource ExpectedKey = BRUSVEL_PHRASE("ResultsFile", "строка-ключ файла результатов");
constexpr TPhraseSource ExpectedRows = BRUSVEL_PHRASE("ResultsFile", "число убранных рядов");
constexpr TPhraseSource ExpectedBalls = BRUSVEL_PHRASE("ResultsFile", "число баллов");
constexpr TPhraseSource ExpectedName = BRUSVEL_PHRASE("ResultsFile", "имя");
constexpr TPhraseSource ExpectedNoNul = BRUSVEL_PHRASE("ResultsFile", "строка без байта NUL");
constexpr TPhraseSource ExpectedNoMore =
    BRUSVEL_PHRASE("ResultsFile", "строка «Таблица баллов» или конец файла: в таблице не больше 20 записей");

TResultsTextError ErrorAt(const TResultsLineReader& reader, TPhraseSource expected, std::string_view found)
{
    return {reader.LineNumber(), expected, std::string(found), false};
}

TResultsTextError EndAt(const TResultsLineReader& reader, TPhraseSource expected)
{
    return {reader.LineNumber() + 1, expected, {}, true};
}

// A NUL anywhere means the file is not ours, so every line is checked before the text is accepted.
std::string_view NextLine(TResultsLineReader& reader)
{
    const std::string_view line = reader.ReadLine();
    if (line.find('\0') != std::string_view::npos)
        throw ErrorAt(reader, ExpectedNoNul, line);
    return line;
}

// The second or third line of a record, which the text may not end before.
std::string_view NextField(TResultsLineReader& reader, TPhraseSource expected)
{
    if (reader.AtEnd())
        throw EndAt(reader, expected);
    return NextLine(reader);
}

std::int32_t NumberIn(const TResultsLineReader& reader, std::string_view line, TPhraseSource expected)
{
    try {
        return StrToInt(line);
    } catch (const EConvertError&) {
        throw ErrorAt(reader, expected, line);
    }
}

// A CR would end the name's line early and a NUL would make the whole file unreadable, so both become blanks.
void AppendName(std::string& text, const std::string& name)
{
    for (const char c : name)
        text += c == '\r' || c == '\0' ? ' ' : c;
    text += '\r';
}

void AppendTable(std::string& text, const TResultsTable& table)
{
    for (std::int32_t number = 1; number <= table.UsedEntries(); ++number) {
        const TRecFileResult& entry = table[number];
        text += IntToStr(entry.Rows);
        text += '\r';
        text += IntToStr(entry.Balls);
        text += '\r';
        AppendName(text, entry.Name);
    }
}

} // namespace

// ScrambleBuffer counts in 32 bits; a longer buffer goes in pieces that are whole multiples of the key, so every
// byte still meets the key byte of its position in the file.
void ScrambleWhole(std::string& bytes)
{
    constexpr std::size_t piece = ResultsKey.size() * (std::size_t(1) << 24);
    for (std::size_t start = 0; start < bytes.size(); start += piece) {
        const std::size_t length = std::min(piece, bytes.size() - start);
        TFileResults::ScrambleBuffer(reinterpret_cast<std::uint8_t*>(bytes.data() + start), std::int32_t(length),
            ResultsKey.data(), std::int32_t(ResultsKey.size()));
    }
}

std::string_view TResultsLineReader::ReadLine()
{
    const std::size_t end = std::min(FData.find('\r', FPosition), FData.size());
    const std::string_view line = FData.substr(FPosition, end - FPosition);
    FPosition = end < FData.size() ? end + 1 : end;
    ++FLineNumber;
    return line;
}

std::optional<TResultsTextError> ReadResultsText(std::string_view plain, TResultsTable& byRows, TResultsTable& byBalls)
{
    TResultsLineReader reader(plain);
    try {
        if (const std::string_view key = NextLine(reader); key != ResultsKey)
            throw ErrorAt(reader, ExpectedKey, key);

        TResultsTable* table = &byRows;
        std::int32_t number = 1;
        bool markerSeen = false;
        while (!reader.AtEnd()) {
            const std::string_view first = NextLine(reader);
            // Only here, where a record begins, is the marker recognised, so a name may read the same.
            if (!markerSeen && first == ResultsMarker) {
                table = &byBalls;
                number = 1;
                markerSeen = true;
                continue;
            }
            if (number > TResultsTable::Size)
                throw ErrorAt(reader, ExpectedNoMore, first);
            TRecFileResult& entry = (*table)[number];
            entry.Rows = NumberIn(reader, first, ExpectedRows);
            entry.Balls = NumberIn(reader, NextField(reader, ExpectedBalls), ExpectedBalls);
            entry.Name = std::string(NextField(reader, ExpectedName));
            ++number;
        }
    } catch (const TResultsTextError& error) {
        return error;
    }
    return std::nullopt;
}

std::string WriteResultsText(const TResultsTable& byRows, const TResultsTable& byBalls)
{
    std::string text(ResultsKey);
    text += '\r';
    AppendTable(text, byRows);
    text += ResultsMarker;
    text += '\r';
    AppendTable(text, byBalls);
    return text;
}

} // namespace brusvel
