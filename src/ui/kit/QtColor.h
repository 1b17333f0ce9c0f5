#pragma once

#include "platform/Colors.h"

#include <QColor>

namespace brusvel {

// The game's colours are pixels as its surfaces hold them, which Qt reads as they are: the one place where a colour
// of the game becomes one of the window library's.
inline QColor QtColor(TColor colour)
{
    return QColor::fromRgba(colour);
}

} // namespace brusvel
