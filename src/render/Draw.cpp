/*
 * Paints the falling figure, the preview of the next one and the shadow's cells, all through
 * DrawCell. The preview is centred on its own surface; the others use glass coordinates.
 */
#include "game/Glass.h"

namespace brusvel {

void TGlass::DrawFigure(bool preview)
{
    if (preview) {
        TFigure& figure = *NextFigure;
        std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        figure.GetBounds(minX, maxX, minY, maxY);
        // The bounding box's lower-left cell goes to (1, 1); this moves the stored position of the next figure.
        figure.X = figure.X - minX + 1;
        figure.Y = figure.Y - minY + 1;
        const std::int32_t width = maxX - minX + 1;
        const std::int32_t height = maxY - minY + 1;
        // On an 88-pixel square surface, a figure 3 cells wide and 2 high gets left = (88 - 60) /
        // 2 = 14 and base = (88 + 40) / 2 = 64, the bottom edge.
        const std::int32_t left = (ImageNext.Width() - PreviewCellSize * width) / 2;
        const std::int32_t base = (ImageNext.Height() + PreviewCellSize * height) / 2;
        for (const TPoint& cell : figure.Cells())
            DrawCell(cell, false, true, left, base);
        return;
    }
    for (const TPoint& cell : Figure->Cells())
        if (InsideGlass(cell) && Grid(cell) == 0)
            DrawCell(cell, false, false, 0, 0);
}

void TGlass::DrawShadowCell(TPoint cell)
{
    DrawCell(cell, true, false, 0, 0);
    const TRect rect = CellRect(cell);
    if (!Overlaps(rect, ImageGlass))
        return;
    // The black frame goes over the silver fill, so it must come second.
    ImageGlass.BrushColor = clBlack;
    ImageGlass.FrameRect(rect);
}

} // namespace brusvel
