#include "ui/SdlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace brusvel {

namespace {

// The library's name in every distribution of SDL 2, whose functions keep their signatures across its versions.
constexpr char LibraryName[] = "libSDL2-2.0.so.0";

template <typename F>
bool Find(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

std::optional<TSdlLibrary> Load()
{
    // Kept loaded for the life of the process: SDL's threads and handlers may outlive the controllers.
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    TSdlLibrary sdl{};
    const bool found = Find(library, "SDL_SetHint", sdl.SetHint) && Find(library, "SDL_InitSubSystem", sdl.InitSubSystem)
        && Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) && Find(library, "SDL_Quit", sdl.Quit)
        && Find(library, "SDL_GameControllerUpdate", sdl.GameControllerUpdate)
        && Find(library, "SDL_PeepEvents", sdl.PeepEvents)
        && Find(library, "SDL_GameControllerOpen", sdl.GameControllerOpen)
        && Find(library, "SDL_GameControllerClose", sdl.GameControllerClose)
        && Find(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick)
        && Find(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID)
        && Find(library, "SDL_GameControllerGetAxis", sdl.GameControllerGetAxis)
        // Since SDL 2.24: an older SDL leaves the game without controllers rather than without its device wake-up.
        && Find(library, "SDL_GameControllerPath", sdl.GameControllerPath);
    if (!found)
        return std::nullopt;
    return sdl;
}

} // namespace

const TSdlLibrary* LoadSdlLibrary()
{
    static const std::optional<TSdlLibrary> sdl = Load();
    return sdl ? &*sdl : nullptr;
}

} // namespace brusvel
