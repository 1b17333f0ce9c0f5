/*
 * Gathers the addresses of SDL's functions into one constant table and returns a pointer to it.
 */
#include "sdl/SdlLibrary.h"

extern "C" [[gnu::visibility("default")]] const brusvel::TSdlLibrary* BrusvelSdlLibrary()
{
    // Static storage keeps the table in place after the return, so every call yields the same,
    // still valid pointer.
    static constexpr brusvel::TSdlLibrary sdl{
        .SetHint = &SDL_SetHint,
        .InitSubSystem = &SDL_InitSubSystem,
        .QuitSubSystem = &SDL_QuitSubSystem,
        .Quit = &SDL_Quit,
        .GameControllerUpdate = &SDL_GameControllerUpdate,
        .PeepEvents = &SDL_PeepEvents,
        .GameControllerOpen = &SDL_GameControllerOpen,
        .GameControllerClose = &SDL_GameControllerClose,
        .GameControllerGetJoystick = &SDL_GameControllerGetJoystick,
        .JoystickInstanceID = &SDL_JoystickInstanceID,
        .GameControllerGetAxis = &SDL_GameControllerGetAxis,
        .GameControllerPath = &SDL_GameControllerPath,
    };
    return &sdl;
}
