#pragma once

#include "platform/Phrase.h"
#include "results/FileResults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brusvel {

// Scrambles or unscrambles a whole file's bytes with ResultsKey, whatever their length.
void ScrambleWhole(std::string& bytes);

// The lines of an unscrambled results file. Lines end with CR; LF is ordinary content.
class TResultsLineReader {
public:
    explicit TResultsLineReader(std::string_view data) : FData(data) {}

    bool AtEnd() const { return FPosition >= FData.size(); }
    // The next line without its CR, which may hold NUL bytes; the last line needs no CR.
    std::string_view ReadLine();
    // The number of the line that ReadLine returned last; the key line is 1.
    std::int32_t LineNumber() const { return FLineNumber; }

private:
    std::string_view FData;
    std::size_t FPosition = 0;
    std::int32_t FLineNumber = 0;
};

// Where and why a text is not a results file the game accepts. Expected and Found are for people: Expected is a
// marked text, Found holds the line's own code page 1251 bytes.
struct TResultsTextError {
    std::int32_t Line = 0;
    TPhraseSource Expected{};
    std::string Found;
    // The text ended where Expected was due, so Found is empty.
    bool AtEnd = false;
};

// Reads the unscrambled text into the two tables, which the caller has emptied. On a malformed text, returns
// where reading stopped; the tables then hold what came before, and the caller decides what to keep.
std::optional<TResultsTextError> ReadResultsText(std::string_view plain, TResultsTable& byRows, TResultsTable& byBalls);

// The unscrambled text that holds both tables, each up to its first empty entry.
std::string WriteResultsText(const TResultsTable& byRows, const TResultsTable& byBalls);

} // namespace brusvel
