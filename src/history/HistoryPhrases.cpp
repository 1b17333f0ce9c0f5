/*
 * Turns a game's ending and a length of play into phrases, with numbers passed as arguments so
 * that the sentence pattern stays whole.
 */
#include "history/HistoryPhrases.h"

#include <string>

namespace brusvel {

TPhrase GameEndPhrase(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "конец игры"));
    case TGameEnd::Restarted:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "новая игра"));
    case TGameEnd::Closed:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "окно закрыто"));
    }
    return TPhrase::AsIs({});
}

TPhrase PlayTimePhrase(std::uint64_t ms)
{
    const std::uint64_t minutes = ms / 60000;
    const auto number = [](std::uint64_t value) { return TPhrase::AsIs(std::to_string(value)); };
    // The minutes are still the total here: 3,725,000 ms gives 62, worded as 1 h, 2 min and 5 s.
    // Leftover milliseconds are dropped, not rounded.
    if (minutes >= 60)
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "%1 ч %2 мин %3 с"),
                       {number(minutes / 60), number(minutes % 60), number(ms / 1000 % 60)});
    return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "%1 мин %2 с"), {number(minutes), number(ms / 1000 % 60)});
}

} // namespace brusvel
