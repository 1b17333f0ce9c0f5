/*
 * Turns a game number counted from 1 into an index; of 5 games, no number gives 4.
 */
#include "history/file/GameNumber.h"

namespace brusvel {

std::variant<std::size_t, TNoChosenGame> ChosenGame(std::size_t count, std::optional<std::size_t> wanted)
{
    if (count == 0)
        return TNoChosenGame::EmptyHistory;
    const std::size_t number = wanted.value_or(count);
    if (number < 1 || number > count)
        return TNoChosenGame::OutOfRange;
    return number - 1;
}

} // namespace brusvel
