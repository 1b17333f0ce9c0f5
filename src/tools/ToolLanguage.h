#pragma once

#include "platform/Phrase.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace brusvel {

// Chooses the language that the tools speak from the environment, as the game chooses its own; until a language is
// chosen, they speak Russian. A tool's main chooses before anything is said.
void ChooseToolLanguage(const std::function<const char*(const char*)>& environment = std::getenv);

// A phrase in the tools' language, as UTF-8.
std::string Say(const TPhrase& phrase);
// A marked text in the tools' language, its %1, %2... taken by values that no language changes (paths, numbers,
// names).
std::string Say(TPhraseSource source, const std::vector<std::string>& values = {});
// Each marked text in the tools' language, in order, as for the headings of a table.
std::vector<std::string> SayEach(std::initializer_list<TPhraseSource> sources);
// What an error says: a phrase of the core in the tools' language, anything else as it stands.
std::string SayError(const std::exception& error);

} // namespace brusvel
