/*
 * Composes a phrase as a tree: each node is a marked pattern with values or fixed text, and Text
 * walks it recursively with one translate function for all levels.
 */
#include "platform/Phrase.h"

#include <utility>

namespace brusvel {

TPhrase::TPhrase(TPhraseSource source, std::vector<TPhrase> values) : FSource(source), FValues(std::move(values)) {}

TPhrase TPhrase::AsIs(std::string text)
{
    TPhrase phrase;
    phrase.FAsIs = std::move(text);
    return phrase;
}

std::string TPhrase::Text(const std::function<std::string(const TPhraseSource&)>& translate) const
{
    // Only AsIs leaves the source without text, so the null pointer tells the two kinds apart.
    if (FSource.Text == nullptr)
        return FAsIs;
    const std::string pattern = translate(FSource);
    // One pass over the pattern, so that a value that itself holds "%2" stays as it is.
    std::string text;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const char next = index + 1 < pattern.size() ? pattern[index + 1] : '\0';
        const std::size_t value = std::size_t(next - '1');
        // One digit counts, so "%12" is value 1 followed by "2"; with two values, "%3" stays in
        // the text as written.
        if (pattern[index] == '%' && next >= '1' && next <= '9' && value < FValues.size()) {
            text += FValues[value].Text(translate);
            ++index;
        } else {
            text += pattern[index];
        }
    }
    return text;
}

std::string TPhrase::Russian() const
{
    return Text([](const TPhraseSource& source) { return std::string(source.Text); });
}

EPhraseError::EPhraseError(TPhrase phrase) : std::runtime_error(phrase.Russian()), Phrase(std::move(phrase)) {}

} // namespace brusvel
