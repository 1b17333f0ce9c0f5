#pragma once

#include "ui/Gamepad.h"

#include <optional>

namespace brusvel {

class TGlassWindow;
class TSDIAppForm;

// The key a controller's button stands for: the game's key while no dialog is in front, and there Enter and Esc.
// Start and Back stand for the window's buttons instead, and have no key.
std::optional<int> PadKey(TGamepad::TButton button, bool inDialog);

// Lets the controllers play in a glass window, the game's or a replay's: each button goes the way its key goes,
// through the window that has the focus, so that the game, its record and every dialog take it as that key; Start
// presses Старт while no game runs, Back presses Пауза; B closes a window that has no cancel button, as its close
// box does, but for the name window.
void PlayWithGamepad(TGamepad& gamepad, TGlassWindow& window);
// The same in the game's window, where a controller unplugged during a game also pauses it as leaving the window
// does.
void PlayWithGamepad(TGamepad& gamepad, TSDIAppForm& form);

} // namespace brusvel
