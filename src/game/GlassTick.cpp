#include "game/Glass.h"
#include "game/Scoring.h"
#include "platform/Text.h"

#include <array>
#include <cassert>

namespace brusvel {

void TGlass::TakeNextFigure()
{
    assert(!Figure);
    Figure = NextFigure ? std::move(NextFigure) : CreateRandomFigure();
    // The preview moved the figure for its drawing; it waits unplaced until the next tick lets it enter.
    Figure->X = 0;
    Figure->Y = 0;
    NextFigure = CreateRandomFigure();
    ImageNext.BrushColor = clSilver;
    ImageNext.FillRect(ImageNext.ClientRect());
    DrawFigure(true);
}

bool TGlass::IsRowFull(std::int32_t row) const
{
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        if (Grid(column, row) == 0)
            return false;
    return true;
}

void TGlass::RemoveFullRows()
{
    constexpr std::int32_t emptyRow = 0;
    std::array<std::int32_t, GlassRows> keptRows{};
    std::size_t kept = 0;
    std::int32_t k = 0;
    std::int32_t lowestRemoved = 0;

    for (std::int32_t row = 1; row <= GlassRows; ++row) {
        if (!IsRowFull(row)) {
            keptRows[kept++] = row;
            continue;
        }
        if (k == 0)
            lowestRemoved = row;
        // The row is counted before it is scored: it may itself raise the speed that its points are worth.
        SetCountRow(SaturatingAdd(CountRow, 1));
        ++k;
        SetBalls(SaturatingAdd(Balls, RowPoints(SpeedFactor, k)));
    }
    if (k == 0)
        return;
    std::fill(keptRows.begin() + std::ptrdiff_t(kept), keptRows.end(), emptyRow);

    // The list ascends and never names a row below the one being written, so every source row is still intact
    // when it is copied.
    for (std::int32_t row = 1; row <= GlassRows; ++row) {
        const std::int32_t source = keptRows[std::size_t(row - 1)];
        if (source == row)
            continue;
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            Grid(column, row) = source == emptyRow ? 0 : Grid(column, source);
    }

    for (std::int32_t row = lowestRemoved; row <= GlassRows; ++row)
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            DrawCell({column, row}, Grid(column, row) == 0, false, 0, 0);
}

void TGlass::SetCountRow(std::int32_t countRow)
{
    CountRow = countRow;
    Form.LabelCountRow.SetCaption(IntToStr(countRow));
    const std::int32_t interval = IntervalForCountRow(countRow);
    if (interval != Form.Timer1.Interval()) {
        Form.Timer1.SetInterval(interval);
        SpeedFactor = 800.0 / interval;
    }
}

void TGlass::SetBalls(std::int32_t balls)
{
    Balls = balls;
    Form.LabelBalls.SetCaption(IntToStr(balls));
}

} // namespace brusvel
