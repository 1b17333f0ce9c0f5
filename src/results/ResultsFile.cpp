#include "platform/Text.h"
#include "results/FileResults.h"
#include "results/WholeFile.h"

#include <algorithm>

namespace brusvel {

namespace {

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

// Load's line reader over the unscrambled bytes. Lines end with CR; LF is ordinary content, and a NUL anywhere
// means the file is not ours.
class TLineReader {
public:
    explicit TLineReader(const std::string& data) : FData(data) {}

    bool AtEnd() const { return FPosition >= FData.size(); }

    std::string ReadLine()
    {
        std::string line;
        while (FPosition < FData.size() && FData[FPosition] != '\r') {
            if (FData[FPosition] == '\0')
                throw EFileError();
            line += FData[FPosition];
            ++FPosition;
        }
        if (FPosition < FData.size())
            ++FPosition;
        return line;
    }

private:
    const std::string& FData;
    std::size_t FPosition = 0;
};

std::int32_t RecordNumber(const std::string& line)
{
    try {
        return StrToInt(line);
    } catch (const EConvertError&) {
        throw EFileError();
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
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number) {
        const TRecFileResult& entry = table[number];
        if (entry.IsEmpty())
            break;
        text += IntToStr(entry.Rows);
        text += '\r';
        text += IntToStr(entry.Balls);
        text += '\r';
        AppendName(text, entry.Name);
    }
}

} // namespace

void TFileResults::Load()
{
    Clear();
    std::optional<std::string> data = ReadWholeFile(FilePath());
    if (!data)
        return;
    ScrambleWhole(*data);

    try {
        TLineReader reader(*data);
        if (reader.ReadLine() != ResultsKey)
            throw EFileError();

        TResultsTable* table = &ByRows;
        std::int32_t number = 1;
        bool markerSeen = false;
        while (!reader.AtEnd()) {
            const std::string line = reader.ReadLine();
            // Only here, where a record begins, is the marker recognised, so a name may read the same.
            if (!markerSeen && line == ResultsMarker) {
                table = &ByBalls;
                number = 1;
                markerSeen = true;
                continue;
            }
            if (number > TResultsTable::Size)
                throw EFileError();
            TRecFileResult& entry = (*table)[number];
            entry.Rows = RecordNumber(line);
            if (reader.AtEnd())
                throw EFileError();
            entry.Balls = RecordNumber(reader.ReadLine());
            if (reader.AtEnd())
                throw EFileError();
            entry.Name = reader.ReadLine();
            ++number;
        }
    } catch (const EFileError&) {
        Dialogs.ShowMalformedFile();
        Clear();
    }
}

void TFileResults::Save()
{
    std::string text(ResultsKey);
    text += '\r';
    AppendTable(text, ByRows);
    text += ResultsMarker;
    text += '\r';
    AppendTable(text, ByBalls);
    ScrambleWhole(text);
    ReplaceWholeFile(FilePath(), text);
}

} // namespace brusvel
