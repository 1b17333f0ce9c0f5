#pragma once

// Included at the end of game/Glass.h: the definition of TGlass::DrawCell.
#include "game/Glass.h"
#include "render/SquareSize.h"

namespace brusvel {

inline void TGlass::DrawCell(TPoint cell, bool empty, bool preview, std::int32_t left, std::int32_t base)
{
    TImage& image = preview ? ImageNext : ImageGlass;
    TRect rect;
    if (preview) {
        rect.Left = left + PreviewCellSize * (cell.X - 1);
        rect.Top = base - PreviewCellSize * cell.Y + 1;
        rect.Right = rect.Left + PreviewCellSize - 1;
        rect.Bottom = rect.Top + PreviewCellSize - 1;
    } else {
        // Rows count up from the bottom edge. A cell in row 26 lies wholly above the picture and paints nothing.
        rect.Left = (cell.X - 1) * SquareSize;
        rect.Top = ImageGlass.Height() - cell.Y * SquareSize;
        rect.Right = rect.Left + SquareSize - 1;
        rect.Bottom = rect.Top + SquareSize - 1;
    }
    // A cell wholly off the surface would paint nothing: a square in row 26, or any cell on a surface of no size
    // when the rules run without a window. Leaving early spares the five fills of a square.
    if (rect.Right <= 0 || rect.Bottom <= 0 || rect.Left >= image.Width() || rect.Top >= image.Height())
        return;
    // The last column and row of each slot stay unpainted: the white lines between cells.
    if (empty) {
        image.BrushColor = clSilver;
        image.FillRect(rect);
        return;
    }
    image.BrushColor = clBlack;
    image.FrameRect(rect);
    image.BrushColor = clMedGray;
    image.FillRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
}

} // namespace brusvel
