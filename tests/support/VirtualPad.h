#pragma once

#include <SDL.h>

namespace brusvel::testing {

// SDL's virtual controller: no hardware, the layout of a common one, and SDL's own mapping for it. SDL's
// controller part must have started (TGamepad::Start).
class TVirtualPad {
public:
    TVirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0)
            FJoystick = SDL_JoystickOpen(index);
    }

    ~TVirtualPad() { Unplug(); }

    bool Plugged() const { return FJoystick != nullptr; }

    void Set(int button, bool down) { SDL_JoystickSetVirtualButton(FJoystick, button, down); }
    // The button as the program last read it from the pad.
    bool Read(int button) const { return SDL_JoystickGetButton(FJoystick, button) != 0; }
    void Stick(Sint16 x, Sint16 y)
    {
        SDL_JoystickSetVirtualAxis(FJoystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(FJoystick, SDL_CONTROLLER_AXIS_LEFTY, y);
    }

    void Unplug()
    {
        if (!FJoystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(FJoystick);
        SDL_JoystickClose(FJoystick);
        FJoystick = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id)
                SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick* FJoystick = nullptr;
};

} // namespace brusvel::testing
