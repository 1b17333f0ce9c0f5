#include "game/TestGlass.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// A glass over fresh white surfaces, nothing painted yet.
struct TBareGlass {
    explicit TBareGlass(std::int32_t squareSize)
        : ImageGlass(GlassColumns * squareSize, GlassRows * squareSize)
        , ImageNext(88, 88)
        , Glass(ImageGlass, ImageNext, Form)
    {
        Glass.SquareSize = squareSize;
    }
    TImage ImageGlass;
    TImage ImageNext;
    TGameForm Form;
    TGlass Glass;
};

// The picture of one cell painted on white: the upper-left (S - 1) x (S - 1) pixels of its slot, a square framed
// in black around a grey interior; the slot's last column and row stay white.
TColor ExpectedPixel(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t side, bool empty)
{
    const std::int32_t last = side - 2;
    if (x < left || x > left + last || y < top || y > top + last)
        return clWhite;
    if (empty)
        return clSilver;
    return x == left || x == left + last || y == top || y == top + last ? clBlack : clMedGray;
}

TEST(DrawTest, GlassCellsArePixelExactAtEveryCellSize)
{
    const TPoint cells[] = {{1, 1}, {10, 25}, {3, 7}, {10, 1}, {1, 25}};
    for (const std::int32_t size : {25, 7, 3}) {
        for (const TPoint cell : cells) {
            for (const bool empty : {true, false}) {
                SCOPED_TRACE(testing::Message()
                    << "size " << size << ", cell " << cell.X << ',' << cell.Y << (empty ? " empty" : " square"));
                TBareGlass g(size);
                g.Glass.DrawCell(cell, empty, false, 0, 0);
                const std::int32_t left = (cell.X - 1) * size;
                const std::int32_t top = GlassRows * size - cell.Y * size;
                EXPECT_EQ(g.ImageGlass.Dirty(), (TRect{left, top, left + size - 1, top + size - 1}));
                int wrong = 0;
                for (std::int32_t y = 0; y < g.ImageGlass.Height(); ++y)
                    for (std::int32_t x = 0; x < g.ImageGlass.Width(); ++x)
                        wrong += g.ImageGlass.Pixel(x, y) != ExpectedPixel(x, y, left, top, size, empty);
                EXPECT_EQ(wrong, 0);
                EXPECT_FALSE(g.ImageNext.HasSurface());
            }
        }
    }
}

// The examples worked out by hand for the full-size glass, 250 x 625 pixels.
TEST(DrawTest, TheCornerCellsOfTheFullSizeGlass)
{
    TBareGlass g(25);
    ASSERT_EQ(g.ImageGlass.ClientRect(), (TRect{0, 0, 250, 625}));
    g.Glass.DrawCell({1, 1}, true, false, 0, 0);
    EXPECT_EQ(g.ImageGlass.TakeDirty(), (TRect{0, 600, 24, 624}));
    EXPECT_EQ(g.ImageGlass.Pixel(0, 600), clSilver);
    EXPECT_EQ(g.ImageGlass.Pixel(23, 623), clSilver);
    EXPECT_EQ(g.ImageGlass.Pixel(24, 610), clWhite);
    EXPECT_EQ(g.ImageGlass.Pixel(10, 624), clWhite);

    g.Glass.DrawCell({1, 1}, false, false, 0, 0);
    for (std::int32_t i = 600; i <= 623; ++i) {
        EXPECT_EQ(g.ImageGlass.Pixel(0, i), clBlack);
        EXPECT_EQ(g.ImageGlass.Pixel(23, i), clBlack);
        EXPECT_EQ(g.ImageGlass.Pixel(i - 600, 600), clBlack);
        EXPECT_EQ(g.ImageGlass.Pixel(i - 600, 623), clBlack);
    }
    EXPECT_EQ(g.ImageGlass.Pixel(1, 601), clMedGray);
    EXPECT_EQ(g.ImageGlass.Pixel(22, 622), clMedGray);
    EXPECT_EQ(g.ImageGlass.Pixel(24, 624), clWhite);

    g.ImageGlass.TakeDirty();
    g.Glass.DrawCell({10, 25}, false, false, 0, 0);
    EXPECT_EQ(g.ImageGlass.TakeDirty(), (TRect{225, 0, 249, 24}));
}

// A cell in row 26 lies wholly above the picture, empty or as a square.
TEST(DrawTest, ACellAboveTheGlassPaintsNothing)
{
    for (const std::int32_t size : {25, 4}) {
        TTestGlass t(size);
        t.SetRows({"##########"});
        t.PaintGrid();
        const std::size_t count = std::size_t(t.ImageGlass.Width()) * std::size_t(t.ImageGlass.Height());
        const std::vector<TColor> before(t.ImageGlass.Bits(), t.ImageGlass.Bits() + count);
        for (std::int32_t column = 1; column <= GlassColumns; ++column) {
            t.Glass.DrawCell({column, 26}, true, false, 0, 0);
            t.Glass.DrawCell({column, 26}, false, false, 0, 0);
        }
        EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), t.ImageGlass.Bits()));
    }
}

// Two glasses on one thread, one at the full size and one shrunk to fit a low screen, as a game's window and a
// replay's window may be: painted in turns, each shows exactly its own grid and figure at its own cell size.
TEST(DrawTest, GlassesOfDifferentCellSizesPaintInTurns)
{
    TTestGlass full(25);
    TTestGlass shrunk(9);
    const std::initializer_list<TTestGlass*> glasses = {&full, &shrunk};
    for (TTestGlass* t : glasses) {
        t->SetRows({"##.#######", "#.##.####."});
        t->PaintGrid();
        t->Place(CreateFigure(2), 5, 20);
    }
    for (const TPoint move : {TPoint{1, 0}, TPoint{0, -1}, TPoint{0, 0}, TPoint{-1, 0}, TPoint{0, -1}})
        for (TTestGlass* t : glasses)
            ASSERT_TRUE(t->Glass.MoveFigure(move.X, move.Y));
    for (TTestGlass* t : glasses) {
        SCOPED_TRACE(t->Glass.SquareSize);
        EXPECT_TRUE(t->PictureFollowsModel(true));
    }
}

// The current figure is painted only where it lies inside the glass over a free cell.
TEST(DrawTest, TheFigureSkipsCellsOutsideOrTaken)
{
    TTestGlass t;
    t.Glass.Grid(4, 10) = 1;
    t.Place(CreateFigure(0), 5, 10, 0, false);
    t.RecordPaints();
    t.Glass.DrawFigure(false);
    EXPECT_EQ(t.Paints, (std::vector<TPaint>{Square(5, 10), Square(6, 10), Square(7, 10)}));

    t.Place(CreateFigure(5), 5, 25, 0, false);
    t.RecordPaints();
    t.Glass.DrawFigure(false);
    EXPECT_EQ(t.Paints, (std::vector<TPaint>{Square(5, 25), Square(6, 25)}));
}

// The next figure is centred in the 88 x 88 preview in 20-pixel cells, whatever the glass's cell size, and keeps
// the position it was drawn at.
TEST(DrawTest, PreviewCentresTheNextFigure)
{
    struct TCase {
        std::int32_t Kind;
        TPoint Stored;
        std::int32_t Left;
        std::int32_t Base;
    };
    const TCase cases[] = {
        {0, {2, 1}, 4, 54},
        {1, {2, 1}, 14, 64},
        {2, {2, 2}, 14, 64},
        {3, {2, 2}, 14, 64},
        {4, {2, 1}, 24, 64},
        {5, {2, 1}, 14, 64},
        {6, {2, 1}, 14, 64},
    };
    for (const std::int32_t size : {25, 5}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.Kind << ", glass cells of " << size);
            TTestGlass t(size);
            // Junk in the preview shows that taking a figure clears it first.
            t.ImageNext.BrushColor = clBlack;
            t.ImageNext.FillRect({30, 30, 60, 60});
            t.Glass.NextFigure = CreateFigure(c.Kind);
            TFigure* next = t.Glass.NextFigure.get();
            t.Glass.DrawFigure(true);
            EXPECT_EQ(next->X, c.Stored.X);
            EXPECT_EQ(next->Y, c.Stored.Y);

            // Now let the glass take it: it becomes current and unplaced, and the preview shows a new one.
            t.Glass.TakeNextFigure();
            ASSERT_EQ(t.Glass.Figure.get(), next);
            EXPECT_EQ(next->X, 0);
            EXPECT_EQ(next->Y, 0);

            // Place the new next figure by the same table, found from its extent.
            const TFigure& shown = *t.Glass.NextFigure;
            std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
            shown.GetBounds(minX, maxX, minY, maxY);
            const TCase* placement = maxX - minX == 3 ? &cases[0] : maxX - minX == 1 ? &cases[4] : &cases[1];
            EXPECT_EQ(shown.X, 1 - minX);
            EXPECT_EQ(shown.Y, 1 - minY);
            std::vector<TColor> expected(88 * 88, clSilver);
            for (const TPoint& cell : shown.Cells()) {
                const std::int32_t left = placement->Left + 20 * (cell.X - 1);
                const std::int32_t top = placement->Base - 20 * cell.Y + 1;
                for (std::int32_t y = top; y < top + 19; ++y)
                    for (std::int32_t x = left; x < left + 19; ++x)
                        expected[std::size_t(y * 88 + x)] =
                            x == left || x == left + 18 || y == top || y == top + 18 ? clBlack : clMedGray;
            }
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), t.ImageNext.Bits()));
        }
    }
}

} // namespace
