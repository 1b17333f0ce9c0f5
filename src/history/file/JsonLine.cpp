/*
 * Reads and writes the JSON of single lines. ParseFlatJsonObject walks the line once from left to
 * right with a TJsonReader: Value picks the reader's method by the first character of a value, and
 * the first mismatch gives up the whole line. Duplicate keys are looked for only after the text
 * has proved well formed. AppendJsonString goes the other way, and the strings it writes can be
 * read back by the reader.
 */
#include "history/file/JsonLine.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace brusvel {

namespace {

// A cursor over text that it does not own, so the line must outlive the reader. Take and TakeWord
// leave the position alone when they do not match; String, Number and Hex4 may fail halfway with
// the position moved, so a caller gives up then rather than trying something else.
class TJsonReader {
public:
    explicit TJsonReader(std::string_view text) : FText(text) {}

    void SkipSpace()
    {
        while (FPosition < FText.size() &&
            (FText[FPosition] == ' ' || FText[FPosition] == '\t' || FText[FPosition] == '\r' ||
                FText[FPosition] == '\n'))
            ++FPosition;
    }

    bool AtEnd() const { return FPosition == FText.size(); }

    bool Take(char c)
    {
        if (FPosition < FText.size() && FText[FPosition] == c) {
            ++FPosition;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word)
    {
        // Near the end substr gives a shorter piece, which compares unequal, so a word cut short
        // is refused without reading past the text.
        if (FText.substr(FPosition, word.size()) != word)
            return false;
        FPosition += word.size();
        return true;
    }

    std::optional<std::string> String()
    {
        if (!Take('"'))
            return std::nullopt;
        std::string text;
        // Each pass copies one plain run and then deals with the single character that stopped it:
        // the closing quote, an escape or an error.
        for (;;) {
            // Most of a line is plain text, the replay above all: it goes over in one piece up to the next quote,
            // backslash or control character.
            const std::size_t plain = FPosition;
            while (FPosition < FText.size() && FText[FPosition] != '"' && FText[FPosition] != '\\' &&
                static_cast<unsigned char>(FText[FPosition]) >= 0x20)
                ++FPosition;
            text.append(FText, plain, FPosition - plain);
            // The text ran out before the closing quote, as in a line cut short.
            if (AtEnd())
                return std::nullopt;
            const char c = FText[FPosition++];
            if (c == '"')
                return text;
            // A raw control character, a tab included, is not allowed inside a JSON string; it has
            // to come as an escape.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (AtEnd())
                return std::nullopt;
            const char escaped = FText[FPosition++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/': text += escaped; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u':
                if (!UnicodeEscape(text))
                    return std::nullopt;
                break;
            default: return std::nullopt;
            }
        }
    }

    // The number's text, checked against JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    std::optional<std::string> Number()
    {
        const std::size_t start = FPosition;
        Take('-');
        // A leading zero stands alone: of 012 only the 0 is taken, and the object then fails at
        // the 1, where a comma or a brace is due.
        if (Take('0')) {
        } else if (!Digits()) {
            return std::nullopt;
        }
        if (Take('.') && !Digits())
            return std::nullopt;
        if (Take('e') || Take('E')) {
            if (!Take('+'))
                Take('-');
            if (!Digits())
                return std::nullopt;
        }
        // The text is handed over unconverted, so no digit is rounded or overflows here.
        return std::string(FText.substr(start, FPosition - start));
    }

    // The zero character at the end begins no value, so Value falls through to Number, which
    // refuses it.
    char Peek() const { return AtEnd() ? '\0' : FText[FPosition]; }

private:
    bool Digits()
    {
        const std::size_t start = FPosition;
        while (FPosition < FText.size() && FText[FPosition] >= '0' && FText[FPosition] <= '9')
            ++FPosition;
        return FPosition > start;
    }

    std::optional<char32_t> Hex4()
    {
        // The position never passes the size, so the subtraction cannot wrap around.
        if (FText.size() - FPosition < 4)
            return std::nullopt;
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = FText[FPosition++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= char32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return code;
    }

    // A character outside the basic plane is written as two escapes, a surrogate pair; a lone half is no
    // character at all.
    bool UnicodeEscape(std::string& text)
    {
        std::optional<char32_t> code = Hex4();
        // A low half may only follow a high one, so here it is refused at once.
        if (!code || (*code >= 0xDC00 && *code <= 0xDFFF))
            return false;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!TakeWord("\\u"))
                return false;
            const std::optional<char32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(text, *code);
        return true;
    }

    std::string_view FText;
    std::size_t FPosition = 0;
};

// The first character settles the kind of value. An opening brace or bracket reaches Number and
// fails there, which is how nested objects and arrays are refused.
std::optional<TJsonValue> Value(TJsonReader& reader)
{
    using TKind = TJsonValue::TKind;
    switch (reader.Peek()) {
    case '"':
        if (std::optional<std::string> text = reader.String())
            return TJsonValue{TKind::String, std::move(*text)};
        return std::nullopt;
    case 'n':
        if (reader.TakeWord("null"))
            return TJsonValue{TKind::Null, {}};
        return std::nullopt;
    case 't':
        if (reader.TakeWord("true"))
            return TJsonValue{TKind::Boolean, "true"};
        return std::nullopt;
    case 'f':
        if (reader.TakeWord("false"))
            return TJsonValue{TKind::Boolean, "false"};
        return std::nullopt;
    default:
        if (std::optional<std::string> number = reader.Number())
            return TJsonValue{TKind::Number, std::move(*number)};
        return std::nullopt;
    }
}

} // namespace

std::optional<TJsonObject> ParseFlatJsonObject(std::string_view line)
{
    TJsonReader reader(line);
    TJsonObject object;
    reader.SkipSpace();
    if (!reader.Take('{'))
        return std::nullopt;
    reader.SkipSpace();
    if (!reader.Take('}')) {
        // A comma promises another member, so a trailing comma fails at the missing key.
        do {
            reader.SkipSpace();
            std::optional<std::string> key = reader.String();
            if (!key)
                return std::nullopt;
            reader.SkipSpace();
            if (!reader.Take(':'))
                return std::nullopt;
            reader.SkipSpace();
            std::optional<TJsonValue> value = Value(reader);
            if (!value)
                return std::nullopt;
            object.emplace_back(std::move(*key), std::move(*value));
            reader.SkipSpace();
        } while (reader.Take(','));
        if (!reader.Take('}'))
            return std::nullopt;
    }
    reader.SkipSpace();
    // Anything but blanks after the closing brace, a second object for instance, spoils the line.
    if (!reader.AtEnd())
        return std::nullopt;
    // Which of two equal keys counts differs between readers, so such a line has no one meaning.
    std::vector<std::string_view> keys;
    // The views point into the object's own strings, so the object must not change while they are
    // in use. Sorting them apart keeps the members in the line's order and brings equal keys side
    // by side.
    for (const auto& member : object)
        keys.push_back(member.first);
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
        return std::nullopt;
    return object;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, the bytes of a UTF-8 character beyond ASCII are negative;
            // without the cast they would be escaped one by one as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace brusvel
