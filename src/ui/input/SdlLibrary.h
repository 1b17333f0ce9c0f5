#pragma once

#include "sdl/SdlLibrary.h"

namespace brusvel {

// SDL's functions, loaded once for the process; null when the module or SDL cannot be loaded (then the game has no
// controllers and says nothing). The module is looked for beside the program, as in a build tree, then in the
// game's private folder of an installed layout.
const TSdlLibrary* LoadSdlLibrary();

} // namespace brusvel
