/*
 * Tries sides downward from MaxSquareSize: screen 700 and frame 60 give 23, since 60 + 575 fits
 * 650.
 */
#include "render/FitSquareSize.h"

#include "game/Glass.h"

namespace brusvel {

std::int32_t FitSquareSize(std::int32_t frameHeight, std::int32_t screenHeight)
{
    std::int32_t squareSize = MaxSquareSize;
    while (screenHeight - 50 < frameHeight + 25 * squareSize && squareSize > 0)
        --squareSize;
    return squareSize;
}

} // namespace brusvel
