#pragma once

#include "platform/Phrase.h"

#include <cstdint>
#include <optional>

namespace brusvel {

// The numbers of the history as every language writes them: the thousands apart and the decimal sign are chosen
// once, by the translation of two marked texts, so that the window, the tools and the chart all agree.
TPhrase NumberPhrase(std::int64_t value);
// A fraction with the given digits after the decimal sign, its thousands apart; a dash for none or for a value that
// is not a number.
TPhrase DecimalPhrase(std::optional<double> value, int digits = 1);

} // namespace brusvel
