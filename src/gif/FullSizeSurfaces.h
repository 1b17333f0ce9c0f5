#pragma once

#include "platform/Image.h"

#include <cstdint>

namespace brusvel {

// The glass's and the preview's surfaces at the full cell size, prepared as the main window prepares its own before
// the first game. While they live this thread draws at the full size, and afterwards at the size it had, so that a
// recording made on the window's own thread leaves the window's cells as they were.
class TFullSizeSurfaces {
public:
    TFullSizeSurfaces();
    ~TFullSizeSurfaces();
    TFullSizeSurfaces(const TFullSizeSurfaces&) = delete;
    TFullSizeSurfaces& operator=(const TFullSizeSurfaces&) = delete;

    TImage ImageGlass;
    TImage ImageNext;

private:
    std::int32_t FOuterSquareSize;
};

} // namespace brusvel
