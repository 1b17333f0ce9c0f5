#pragma once

#include "settings/PlayerSettings.h"
#include "ui/input/Gamepad.h"

#include <optional>

namespace brusvel {

class TGlassWindow;
class TSDIAppForm;

// The key a controller's button stands for. In a dialog the pad keeps its own meanings whatever the player chose: A
// is Enter, B is Esc and the d-pad gives the arrows. In a game it is the first key of the move that the settings give
// the button; Старт and Пауза are the window's buttons instead, and have no key.
std::optional<int> PadKey(TPadButton button, const TPlayerSettings& settings, bool inDialog);

// Lets the controllers play in a glass window, the game's or a replay's, as the default settings have it: each
// button goes the way its key goes, through the window that has the focus, so that the game, its record and every
// dialog take it as that key; the buttons of Старт and Пауза press those of the glass window in front, Старт in the
// game's window only while no game runs there; B closes a window that has no cancel button, as its close box does,
// but for the name window.
void PlayWithGamepad(TGamepad& gamepad, TGlassWindow& window);
// The same in the game's window, by the player's settings, where a controller unplugged during a game also pauses
// it as leaving the window does. Under the game's own key repeat a button held in a game is its key held: its key
// goes down with the button and up with it, and the game repeats it.
void PlayWithGamepad(TGamepad& gamepad, TSDIAppForm& form);

} // namespace brusvel
