/*
 * Runs a real glass on in-memory surfaces and lets tests compare its pixels with its grid. Tests
 * lay out settled squares, paint the grid, then place a figure over it; painting the grid
 * afterwards would wipe the figure, since it draws from the grid alone. Paints can be watched
 * through the surface's dirty notification, while whole pictures are checked against a second
 * glass that redraws the expected cells from scratch. Rows count from the bottom and pixels from
 * the top, so conversions start at the surface's height.
 */
#include "game/TestGlass.h"

#include "game/GlassPicture.h"

#include <algorithm>
#include <cassert>
#include <gtest/gtest.h>

namespace brusvel::test {

TTestGlass::TTestGlass(std::int32_t squareSize)
    : ImageGlass(GlassColumns * squareSize, GlassRows * squareSize)
    , ImageNext(88, 88)
    , Glass(ImageGlass, ImageNext, Form)
    , FReference(GlassColumns * squareSize, GlassRows * squareSize)
    , FReferenceNext(0, 0)
{
    // The cell size is set before the first clearing, which paints with it. The callbacks hold
    // this object's address, so it must stay where it was built.
    Glass.SquareSize = squareSize;
    Form.GameOver = [this] { ++GameOvers; };
    Form.LabelBalls.OnChange = [this] { BallsShown.push_back(Glass.Balls); };
    ImageNext.BrushColor = clSilver;
    ImageNext.FillRect(ImageNext.ClientRect());
    Glass.ClearGlass();
    ImageGlass.TakeDirty();
    ImageNext.TakeDirty();
}

void TTestGlass::SetRows(const std::vector<std::string_view>& rows)
{
    SetGlassRows(Glass, rows);
}

std::vector<std::string> TTestGlass::Rows(std::int32_t top) const
{
    std::vector<std::string> rows;
    for (std::int32_t row = top; row >= 1; --row)
        rows.push_back(GlassRowPicture(Glass, row));
    return rows;
}

void TTestGlass::PaintGrid()
{
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            Glass.DrawCell({column, row}, Glass.Grid(column, row) == 0, false, 0, 0);
    ImageGlass.TakeDirty();
}

TFigure& TTestGlass::Place(std::unique_ptr<TFigure> figure, std::int32_t x, std::int32_t y, int turns, bool paint)
{
    Glass.Figure = std::move(figure);
    // Turning comes before placing, so X and Y end exactly as given whatever a turn does to them.
    for (int turn = 0; turn < turns; ++turn)
        Glass.Figure->Rotate();
    Glass.Figure->X = x;
    Glass.Figure->Y = y;
    if (paint) {
        Glass.DrawFigure(false);
        ImageGlass.TakeDirty();
    }
    return *Glass.Figure;
}

void TTestGlass::RecordPaints()
{
    ImageGlass.TakeDirty();
    Paints.clear();
    FClosedSquare = true;
    // The dirty rectangle is taken back at once, so every fill that reaches the surface announces itself here:
    // an empty cell is one silver fill, a square is black frame lines and then its grey interior.
    ImageGlass.OnDirty = [this] {
        const TRect rect = ImageGlass.TakeDirty();
        const std::int32_t size = Glass.SquareSize;
        // Rounding up gives a frame line starting lower in a cell the same row: with size 10 and
        // height 200, tops 190 to 199 all give row 1, and 189 gives row 2.
        const TPoint cell{rect.Left / size + 1, (ImageGlass.Height() - rect.Top + size - 1) / size};
        const TColor color = ImageGlass.Pixel(rect.Left, rect.Top);
        if (color == clSilver)
            Paints.push_back(Blank(cell.X, cell.Y));
        else if (color == clBlack) {
            // Black lines on a cell whose square is still open belong to that square; after its
            // grey interior, black there starts a new entry, so painting a square twice counts
            // twice.
            if (FClosedSquare || Paints.empty() || Paints.back() != Square(cell.X, cell.Y))
                Paints.push_back(Square(cell.X, cell.Y));
            FClosedSquare = false;
        } else if (color == clMedGray && !FClosedSquare && Paints.back() == Square(cell.X, cell.Y))
            FClosedSquare = true;
        else
            ADD_FAILURE() << "unexpected fill at " << rect.Left << ',' << rect.Top;
    };
}

char TTestGlass::Look(std::int32_t column, std::int32_t row) const
{
    const std::int32_t size = Glass.SquareSize;
    const std::int32_t left = (column - 1) * size;
    const std::int32_t top = ImageGlass.Height() - row * size;
    bool empty = true;
    bool square = true;
    bool shadow = true;
    // The last column and row of pixels are separating lines and are left out. With size 10 the
    // square spans offsets 0 to 8, edges at 0 and 8.
    for (std::int32_t y = top; y < top + size - 1; ++y)
        for (std::int32_t x = left; x < left + size - 1; ++x) {
            const TColor pixel = ImageGlass.Pixel(x, y);
            const bool edge = x == left || x == left + size - 2 || y == top || y == top + size - 2;
            empty = empty && pixel == clSilver;
            square = square && pixel == (edge ? clBlack : clMedGray);
            shadow = shadow && pixel == (edge ? clBlack : clSilver);
        }
    return empty ? '.' : square ? '#' : shadow ? 'o' : '?';
}

bool TTestGlass::PictureFollowsModel(bool figureShown, const std::vector<TPoint>& shadow)
{
    if (!FReferenceGlass) {
        FReferenceGlass = std::make_unique<TGlass>(FReference, FReferenceNext, FReferenceForm);
        FReferenceGlass->SquareSize = Glass.SquareSize;
    }
    // Indices are cell coordinates from 1, so index 0 stays unused. Figure cells outside the glass
    // are skipped below, as they would index past the array.
    std::array<std::array<bool, GlassRows + 1>, GlassColumns + 1> square{};
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            square[std::size_t(column)][std::size_t(row)] = Glass.Grid(column, row) != 0;
    if (figureShown)
        for (const TPoint& cell : Glass.Figure->Cells())
            if (InsideGlass(cell))
                square[std::size_t(cell.X)][std::size_t(cell.Y)] = true;
    // Every cell is redrawn, which wipes the shadow of an earlier call; the new shadow goes on
    // last, over whatever its cells hold.
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            FReferenceGlass->DrawCell({column, row}, !square[std::size_t(column)][std::size_t(row)], false, 0, 0);
    for (const TPoint& cell : shadow)
        FReferenceGlass->DrawShadowCell(cell);
    const std::size_t count = std::size_t(ImageGlass.Width()) * std::size_t(ImageGlass.Height());
    return std::equal(FReference.Bits(), FReference.Bits() + count, ImageGlass.Bits());
}

} // namespace brusvel::test
