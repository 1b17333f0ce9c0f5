#pragma once

#include <SDL.h>

namespace brusvel {

// The parts of SDL that the controllers use, from the system's SDL library loaded when the first controller is
// looked for. Linked by name instead, SDL and the thirty libraries of sound and windows it needs would load with the
// game and slow every start, with a controller or without one.
struct TSdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_GameControllerGetAxis) GameControllerGetAxis;
    decltype(&SDL_GameControllerPath) GameControllerPath;
};

// SDL's functions, loaded once for the process; null when the library or one of them is not there (then the game
// has no controllers and says nothing).
const TSdlLibrary* LoadSdlLibrary();

} // namespace brusvel
