/*
 * Builds a glass surface of 250 by 625 pixels and a square preview that starts out filled with
 * silver.
 */
#include "gif/FullSizeSurfaces.h"

#include "game/Glass.h"
#include "render/WindowLayout.h"

namespace brusvel {

TFullSizeSurfaces::TFullSizeSurfaces()
    : ImageGlass(GlassColumns * MaxSquareSize, GlassRows * MaxSquareSize)
    , ImageNext(layout::PreviewSide, layout::PreviewSide)
{
    ImageNext.BrushColor = clSilver;
    ImageNext.FillRect(ImageNext.ClientRect());
}

} // namespace brusvel
