#pragma once

#include "game/GameStep.h"
#include "game/Glass.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel::test {

// The seven kinds of figures by letter, in the order of the game's figure numbers.
enum TKind : std::int32_t { A, B, C, D, E, F, G };

// One DrawCell on the glass as its surface saw it: the cell and whether it was painted empty or as a square.
struct TPaint {
    TPoint Cell;
    bool Empty = false;
    bool operator==(const TPaint&) const = default;
};

inline TPaint Square(std::int32_t x, std::int32_t y)
{
    return {{x, y}, false};
}
inline TPaint Blank(std::int32_t x, std::int32_t y)
{
    return {{x, y}, true};
}

inline void PrintTo(const TPaint& paint, std::ostream* out)
{
    *out << (paint.Empty ? "empty(" : "square(") << paint.Cell.X << ',' << paint.Cell.Y << ')';
}

inline void PrintTo(const TPoint& point, std::ostream* out)
{
    *out << '(' << point.X << ',' << point.Y << ')';
}

// A glass as the main window sets it up at start-up (preview silver, glass painted empty, timer off at 800 ms),
// with its own surfaces and form, and helpers to lay out settled squares from a picture, to place figures and to
// watch what gets painted.
class TTestGlass {
public:
    explicit TTestGlass(std::int32_t squareSize = MaxSquareSize);

    TImage ImageGlass;
    TImage ImageNext;
    TGameForm Form;
    TGlass Glass;

    int GameOvers = 0;
    // Every value that SetBalls showed, in order.
    std::vector<std::int32_t> BallsShown;

    // Rows as a picture, top down, the last string being row 1: '#' settled, '.' empty. Rows above the picture
    // are emptied. Nothing is painted.
    void SetRows(const std::vector<std::string_view>& rows);
    // Grid rows from `top` down to row 1, in the same picture form.
    std::vector<std::string> Rows(std::int32_t top) const;
    // Paints every cell as the grid says, then forgets the dirty rectangle.
    void PaintGrid();

    // Makes `figure` current, turned `turns` times, at (x, y); paints it when asked.
    TFigure& Place(std::unique_ptr<TFigure> figure, std::int32_t x, std::int32_t y, int turns = 0, bool paint = true);

    // From now on every DrawCell on the glass is appended to Paints. The dirty rectangle is consumed by this.
    void RecordPaints();
    std::vector<TPaint> Paints;

    // A glass cell as its pixels show it: '.' empty, '#' square, 'o' the landing shadow's outline, '?' anything
    // else.
    char Look(std::int32_t column, std::int32_t row) const;

    // True when the glass picture is exactly what the grid plus, if `figureShown`, the current figure's squares
    // inside the glass say, and the landing shadow on the cells given, white separating lines included.
    bool PictureFollowsModel(bool figureShown, const std::vector<TPoint>& shadow = {});

private:
    bool FClosedSquare = true;
    TImage FReference;
    TImage FReferenceNext;
    TGameForm FReferenceForm;
    std::unique_ptr<TGlass> FReferenceGlass;
};

} // namespace brusvel::test
