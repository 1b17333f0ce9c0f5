#pragma once

#include "history/GameRecord.h"
#include "platform/Phrase.h"

#include <cstdint>

namespace brusvel {

// How a game ended, as the History window and the tools' reports word it.
TPhrase GameEndPhrase(TGameEnd end);

// A time spent in games, in whole hours (when there are any), minutes and seconds.
TPhrase PlayTimePhrase(std::uint64_t ms);

} // namespace brusvel
