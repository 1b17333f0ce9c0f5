#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "platform/Image.h"

namespace brusvel {

// A glass that plays by the rules without a window: surfaces of no size, on which nothing paints, and a form of its
// own that nothing drives and whose game over asks nothing.
struct TWindowlessGlass {
    TImage ImageGlass{0, 0};
    TImage ImageNext{0, 0};
    TGameForm Form;
    TGlass Glass{ImageGlass, ImageNext, Form};
};

} // namespace brusvel
