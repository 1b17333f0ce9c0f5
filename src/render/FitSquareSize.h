#pragma once

#include <cstdint>

namespace brusvel {

// The largest cell side up to 25 for which a window of frameHeight plus 25 cells stays 50 pixels short of the
// screen's height (equality fits); 0 when not even a side of 1 fits. The window sets it on its own glass.
std::int32_t FitSquareSize(std::int32_t frameHeight, std::int32_t screenHeight);

} // namespace brusvel
