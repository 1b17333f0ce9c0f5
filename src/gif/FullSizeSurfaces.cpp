#include "gif/FullSizeSurfaces.h"

#include "game/Grid.h"
#include "gif/GameFrame.h"
#include "render/SquareSize.h"

#include <utility>

namespace brusvel {

TFullSizeSurfaces::TFullSizeSurfaces()
    : ImageGlass(GlassColumns * MaxSquareSize, GlassRows * MaxSquareSize)
    , ImageNext(PreviewSide, PreviewSide)
    , FOuterSquareSize(std::exchange(SquareSize, MaxSquareSize))
{
    ImageNext.BrushColor = clSilver;
    ImageNext.FillRect(ImageNext.ClientRect());
}

TFullSizeSurfaces::~TFullSizeSurfaces()
{
    SquareSize = FOuterSquareSize;
}

} // namespace brusvel
