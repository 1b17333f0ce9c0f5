#pragma once

#include "game/Move.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brusvel {

// What the player asks of the game with a key or a pad button: a move, under the move's own number, Пауза or Старт.
enum class TAction : std::uint8_t { Pause = MoveCount, Start };
inline constexpr int ActionCount = int(TAction::Start) + 1;

constexpr TAction ActionOf(TMove move)
{
    return TAction(move);
}

constexpr std::optional<TMove> MoveOf(TAction action)
{
    return std::uint8_t(action) < MoveCount ? std::optional(TMove(action)) : std::nullopt;
}

// Every action but Старт, whose button the keyboard reaches as any button's.
inline constexpr int KeyActionCount = 6;

// The buttons of the standard controller layout that may stand for an action in a game. In a dialog A and B keep
// their meaning of Enter and Escape, and the d-pad its arrows, whatever they stand for in a game.
enum class TPadButton : std::uint8_t {
    DPadLeft,
    DPadRight,
    DPadUp,
    DPadDown,
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
};
inline constexpr int PadButtonCount = 12;

// The window system's numbers of the keys that the defaults name. The windows' layer checks that they are its own.
namespace KeyCode {
inline constexpr int Space = 0x20;
inline constexpr int Left = 0x01000012;
inline constexpr int Up = 0x01000013;
inline constexpr int Right = 0x01000014;
inline constexpr int Down = 0x01000015;
} // namespace KeyCode

// How a held key, or a held direction on the pad, repeats its action.
struct TKeyRepeat {
    static constexpr int MaxDelayMs = 1000;
    static constexpr int MaxIntervalMs = 200;

    // Off, a held key repeats as the desktop repeats it, and the pad as the desktop's common default does.
    bool Own = false;
    // The wait before the first repeat, then the time between repeats; an interval of 0 moves as far as the
    // figure can go at once.
    int DelayMs = 150;
    int IntervalMs = 30;
    // The step down's own interval, up to MaxIntervalMs, where 0 moves the figure as far down as it goes without
    // landing it; none, it repeats at the shifts' interval.
    std::optional<int> StepDownIntervalMs;

    int IntervalOf(TMove move) const
    {
        return move == TMove::Down ? StepDownIntervalMs.value_or(IntervalMs) : IntervalMs;
    }

    bool operator==(const TKeyRepeat&) const = default;
};

// Whether the action repeats while its key is held under the game's own repeat: the shifts and the step down do,
// a turn and a drop never do.
bool Repeats(TAction action);

// The player's choice of keys, pad buttons and key repeat, and of what the glass shows.
struct TPlayerSettings {
    static constexpr int KeysPerAction = 2;
    // Key numbers of the window system; 0 stands for no key.
    using TKeys = std::array<int, KeysPerAction>;

    // Indexed by TAction, Старт excluded.
    std::array<TKeys, KeyActionCount> Keys{};
    // Indexed by TPadButton: the action the button stands for in a game, none when it does nothing there.
    std::array<std::optional<TAction>, PadButtonCount> PadActions{};
    TKeyRepeat Repeat;
    // The landing shadow: where a drop would put the falling figure, shown in the glass.
    bool Shadow = false;

    // The game as it always played: the arrows and Space, no key for Пауза, the d-pad, A to drop, B and Y to turn,
    // Back for Пауза and Start for Старт, and the desktop's repeat.
    static TPlayerSettings Defaults();

    // The action a key stands for in a game.
    std::optional<TAction> KeyAction(int key) const;
    std::optional<TAction> PadAction(TPadButton button) const;
    // The other action that a key already stands for, which refuses it to action.
    std::optional<TAction> KeyTakenBy(int key, TAction action) const;

    bool operator==(const TPlayerSettings&) const = default;
};

} // namespace brusvel
