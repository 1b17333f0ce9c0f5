#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace brusvel {

// A glass cell, or an offset between cells: X the column (1 to 10, left to right), Y the row (1 to 25, bottom up).
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Four squares: the pivot at (X, Y) and three more at offsets from it. TurnCells name the cells that must be free
// before the next quarter turn; an offset of (0, 0) is an unused slot. (0, 0) as position means "not placed yet".
class TFigure {
public:
    virtual ~TFigure() = default;

    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::array<TPoint, 3> Squares{};
    std::array<TPoint, 4> TurnCells{};

    // A clockwise quarter turn on screen about the pivot; the turn cells turn with the squares.
    virtual void Rotate();
    void GetBounds(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY) const;

    // The glass cells of the four squares, in the order every caller walks them: pivot, square 1, 2, 3.
    std::array<TPoint, 4> Cells() const { return CellsAt(X, Y, Squares); }
    static std::array<TPoint, 4> CellsAt(std::int32_t x, std::int32_t y, const std::array<TPoint, 3>& squares)
    {
        return {TPoint{x, y}, TPoint{x + squares[0].X, y + squares[0].Y}, TPoint{x + squares[1].X, y + squares[1].Y},
            TPoint{x + squares[2].X, y + squares[2].Y}};
    }

    // Everything a move may change, kept so that a refused move can be undone exactly.
    struct TState {
        std::int32_t X;
        std::int32_t Y;
        std::array<TPoint, 3> Squares;
        std::array<TPoint, 4> TurnCells;
        std::array<TPoint, 4> Cells() const { return CellsAt(X, Y, Squares); }
    };
    TState State() const { return {X, Y, Squares, TurnCells}; }
    void SetState(const TState& state);

protected:
    TFigure(std::array<TPoint, 3> squares, std::array<TPoint, 4> turnCells);
    TFigure(const TFigure&) = default;
    TFigure& operator=(const TFigure&) = default;
};

// A table of the seven kinds reads best one kind a line.
// clang-format off
class TFigureA final : public TFigure { public: TFigureA(); };
class TFigureB final : public TFigure { public: TFigureB(); };
class TFigureC final : public TFigure { public: TFigureC(); };
class TFigureD final : public TFigure { public: TFigureD(); };
class TFigureE final : public TFigure { public: TFigureE(); };
class TFigureF final : public TFigure { public: TFigureF(); };
class TFigureG final : public TFigure { public: TFigureG(); };
// clang-format on

// The 2 x 2 square enters one column further right than the other kinds.
bool IsFigureE(const TFigure& figure);

// One independent uniform draw of the seven kinds from the program's random source.
std::unique_ptr<TFigure> CreateRandomFigure();
std::unique_ptr<TFigure> CreateFigure(std::int32_t kind);

} // namespace brusvel
