#pragma once

#include <cstddef>
#include <optional>
#include <variant>

namespace brusvel {

// Why no game answers to a wanted number.
enum class TNoChosenGame {
    EmptyHistory,
    // Games are numbered from 1 to the count; 0 and anything past the count stand for none.
    OutOfRange,
};

// The index among count games of game number wanted, counted from 1, or of the last game when none is wanted; the
// game and a replay of it speak of games by these numbers alike.
std::variant<std::size_t, TNoChosenGame> ChosenGame(std::size_t count, std::optional<std::size_t> wanted);

} // namespace brusvel
