#pragma once

#include "game/Figure.h"
#include "game/GameForm.h"
#include "game/Grid.h"
#include "platform/Image.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace brusvel {

class TFileResults;

// The side of a glass cell in pixels as designed; a window shrinks its own glass's cells when the screen is too low.
constexpr std::int32_t MaxSquareSize = 25;
// Preview cells are always 20 pixels.
constexpr std::int32_t PreviewCellSize = 20;

// The well: settled squares, the falling and the next figure, the counters of the running game, and the two
// surfaces it paints on (owned by the window, as is the form).
class TGlass {
public:
    TGlass(TImage& imageGlass, TImage& imageNext, TGameForm& form);
    TGlass(const TGlass&) = delete;
    TGlass& operator=(const TGlass&) = delete;
    ~TGlass();

    TGrid Grid;
    std::unique_ptr<TFigure> Figure;
    std::unique_ptr<TFigure> NextFigure;
    std::int32_t CountRow = 0;
    std::int32_t Balls = 0;
    double SpeedFactor = 1.0;
    // The side of this glass's cells in pixels; its surface is GlassColumns by GlassRows of them. Each glass has its
    // own, so that a replay recorded at the full size, on whatever thread, leaves a shrunk window's cells as they were.
    std::int32_t SquareSize = MaxSquareSize;
    TImage& ImageGlass;
    TImage& ImageNext;
    TGameForm& Form;

    void ClearGlass();
    // (0, 0) turns the figure, anything else shifts it. False, with nothing changed or painted, when refused.
    bool MoveFigure(std::int32_t dx, std::int32_t dy);

    // Where a drop would put the falling figure: its cells as low as it can step down from where it stands, which
    // are its own cells when it cannot step down at all. Changes nothing.
    std::array<TPoint, 4> LandingCells() const;
    // The landing shadow: while on, the empty cells of LandingCells that the figure does not cover show the
    // shadow's look, painted with the figure. Never part of the grid. Off by default, and off it paints nothing.
    bool ShowsShadow() const { return FShowShadow; }
    void SetShowShadow(bool show);
    // Brings the shadow's cells up to date after the figure or the grid changed: paints only the cells that change.
    void UpdateShadow();

    void TakeNextFigure();
    void RemoveFullRows();
    bool IsRowFull(std::int32_t row) const;
    void SetCountRow(std::int32_t countRow);
    void SetBalls(std::int32_t balls);

    // The pixels of a glass cell: the last column and row of its slot are outside, the white lines between cells.
    TRect CellRect(TPoint cell) const;
    // left and base place the preview's grid; the glass ignores them.
    void DrawCell(TPoint cell, bool empty, bool preview, std::int32_t left, std::int32_t base);
    void DrawFigure(bool preview);
    // A cell of the landing shadow: the empty cell's silver inside a one-pixel black frame, a settled square's outline
    // without its grey.
    void DrawShadowCell(TPoint cell);

    // The end-of-game flow: reload the results, ask for a name if this game ranks, then save and show the tables.
    void RecordResult(TFileResults& fileResults);

private:
    bool Fits(const std::array<TPoint, 4>& cells) const;

    bool FShowShadow = false;
    // The cells that show the shadow's look now.
    std::vector<TPoint> FShadowShown;
};

// Whether any pixel of the rectangle lies on the surface.
inline bool Overlaps(const TRect& rect, const TImage& image)
{
    return rect.Right > 0 && rect.Bottom > 0 && rect.Left < image.Width() && rect.Top < image.Height();
}

inline TRect TGlass::CellRect(TPoint cell) const
{
    // Rows count up from the bottom edge. A cell in row 26 lies wholly above the picture and paints nothing.
    const std::int32_t left = (cell.X - 1) * SquareSize;
    const std::int32_t top = ImageGlass.Height() - cell.Y * SquareSize;
    return {left, top, left + SquareSize - 1, top + SquareSize - 1};
}

// DrawCell runs for every cell that a move paints, and most cells of a game without a window paint nothing: its
// definition is inline, so that the loops of the rules see such a cell leave at once.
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
        rect = CellRect(cell);
    }
    // A cell wholly off the surface would paint nothing: a square in row 26, or any cell on a surface of no size
    // when the rules run without a window. Leaving early spares the five fills of a square.
    if (!Overlaps(rect, image))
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
