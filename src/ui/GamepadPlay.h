#pragma once

#include "ui/Gamepad.h"

#include <optional>

namespace brusvel {

class TSDIAppForm;

// The key a controller's button stands for: the game's key while no dialog is in front, and there Enter and Esc.
// Start and Back stand for the window's buttons instead, and have no key.
std::optional<int> PadKey(TGamepad::TButton button, bool inDialog);

// Lets the controllers play in the game's window: each button goes the way its key goes, through the window that has
// the focus, so that the game, its record and every dialog take it as that key; Start presses Старт while no game
// runs, Back presses Пауза; a controller unplugged during a game pauses it as leaving the window does.
void PlayWithGamepad(TGamepad& gamepad, TSDIAppForm& form);

} // namespace brusvel
