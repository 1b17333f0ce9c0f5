// A running game left alone for ten seconds with SDL's virtual controller connected, reporting the CPU time it used.

#include "IdleGame.h"
#include "support/VirtualPad.h"
#include "ui/kit/Application.h"

#include <optional>

int main(int argc, char** argv)
{
    brusvel::TApplication application(argc, argv);
    std::optional<brusvel::testing::TVirtualPad> pad;
    return IdleGame([&pad](brusvel::TGamepad& gamepad) {
        if (!gamepad.Start())
            return false;
        pad.emplace();
        return true;
    });
}
