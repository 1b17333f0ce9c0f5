#pragma once

#include "game/Figure.h"
#include "game/GameForm.h"
#include "game/Grid.h"
#include "platform/Image.h"

#include <cstdint>
#include <memory>

namespace brusvel {

class TFileResults;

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
    TImage& ImageGlass;
    TImage& ImageNext;
    TGameForm& Form;

    void ClearGlass();
    // (0, 0) turns the figure, anything else shifts it. False, with nothing changed or painted, when refused.
    bool MoveFigure(std::int32_t dx, std::int32_t dy);

    void TakeNextFigure();
    void RemoveFullRows();
    bool IsRowFull(std::int32_t row) const;
    void SetCountRow(std::int32_t countRow);
    void SetBalls(std::int32_t balls);

    // left and base place the preview's grid; the glass ignores them.
    void DrawCell(TPoint cell, bool empty, bool preview, std::int32_t left, std::int32_t base);
    void DrawFigure(bool preview);

    // The end-of-game flow: reload the results, ask for a name if this game ranks, then save and show the tables.
    void RecordResult(TFileResults& fileResults);
};

} // namespace brusvel

// DrawCell runs for every cell that a move paints, and most cells of a game without a window paint nothing: its
// definition is inline, so that the loops of the rules see such a cell leave at once.
#include "render/DrawCell.h"
