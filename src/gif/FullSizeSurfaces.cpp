#include "gif/FullSizeSurfaces.h"

#include "game/Grid.h"
#include "render/SquareSize.h"
#include "render/WindowLayout.h"

#include <utility>

namespace brusvel {

TFullSizeSurfaces::TFullSizeSurfaces()
    : ImageGlass(GlassColumns * MaxSquareSize, GlassRows * MaxSquareSize)
    , ImageNext(layout::PreviewSide, layout::PreviewSide)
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
