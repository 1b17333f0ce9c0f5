#pragma once

#include "platform/Image.h"

namespace brusvel {

// The glass's and the preview's surfaces at the full cell size, prepared as the main window prepares its own before
// the first game. A glass over them paints at its own size, which is the full one until a window shrinks it, so a
// recording never depends on the size of a window's cells.
class TFullSizeSurfaces {
public:
    TFullSizeSurfaces();
    TFullSizeSurfaces(const TFullSizeSurfaces&) = delete;
    TFullSizeSurfaces& operator=(const TFullSizeSurfaces&) = delete;

    TImage ImageGlass;
    TImage ImageNext;
};

} // namespace brusvel
