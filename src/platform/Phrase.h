#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Marks words for the player that the game shows in the player's language: the Russian text as written, and the
// group it is translated in. The translation tools find the texts by this name.
#define BRUSVEL_PHRASE(context, text)                                                                                  \
    ::brusvel::TPhraseSource                                                                                           \
    {                                                                                                                  \
        context, text                                                                                                  \
    }

namespace brusvel {

struct TPhraseSource {
    const char* Context;
    const char* Text;
};

// Words for the player composed from marked texts, whose %1, %2... take values that are phrases themselves or
// text that no language changes, such as a path. The core words its messages once, in Russian; the game's windows
// and the command-line tools alike put them in the player's language.
class TPhrase {
public:
    TPhrase(TPhraseSource source, std::vector<TPhrase> values = {});
    static TPhrase AsIs(std::string text);

    // The phrase with every marked text first passed through translate.
    std::string Text(const std::function<std::string(const TPhraseSource&)>& translate) const;
    std::string Russian() const;

private:
    TPhrase() = default;

    TPhraseSource FSource{};
    std::string FAsIs;
    std::vector<TPhrase> FValues;
};

// A phrase put into some language, as UTF-8: the player's for the windows and the tools.
using TSay = std::function<std::string(const TPhrase&)>;

// A failure that the player reads, worded as a phrase; what() is its Russian.
class EPhraseError : public std::runtime_error {
public:
    explicit EPhraseError(TPhrase phrase);

    TPhrase Phrase;
};

} // namespace brusvel
