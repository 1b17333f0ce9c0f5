#pragma once

#include <SDL.h>

namespace brusvel {

// The parts of SDL that the controllers use: the contract between this module and the game that loads it. The game
// does not link SDL: linked, SDL and the thirty libraries of sound and windows it needs would load with the game and
// slow every start, with a controller or without one. The module brusvel_sdl links it instead and hands out this
// table; the game loads the module when the controllers start (ui/SdlLibrary).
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

} // namespace brusvel

// The module's one entry point; the game finds it by name, never by linking.
extern "C" const brusvel::TSdlLibrary* BrusvelSdlLibrary();
