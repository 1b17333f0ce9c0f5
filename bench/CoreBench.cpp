// The speed of the rules and of the painting, without a window: a game step with and without pixels, the clearing
// of the glass, a four-row removal with its repaint, a painted move against the floor of filling its cells, and
// whole games of the simulator's player.

#include "game/GameStep.h"
#include "platform/Random.h"
#include "tools/sim/SimGame.h"

#include <algorithm>
#include <benchmark/benchmark.h>

using namespace brusvel;

namespace {

// A glass over surfaces of the given size; 0 x 0 surfaces clip every fill away, which leaves the rules alone.
struct TBenchGlass {
    explicit TBenchGlass(bool painted)
        : ImageGlass(painted ? GlassColumns * MaxSquareSize : 0, painted ? GlassRows * MaxSquareSize : 0)
        , ImageNext(painted ? 88 : 0, painted ? 88 : 0)
        , Glass(ImageGlass, ImageNext, Form)
    {
        Glass.ClearGlass();
    }
    TImage ImageGlass;
    TImage ImageNext;
    TGameForm Form;
    TGlass Glass;
};

void SetStepsPerSecond(benchmark::State& state, const char* name)
{
    state.counters[name] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Ticks of games without a player: entries, falls, landings and new games in the mix a real game has.
void GameSteps(benchmark::State& state, bool painted)
{
    RandSeed(1);
    TBenchGlass b(painted);
    NewGame(b.Glass);
    for (auto _ : state) {
        GameStep(b.Glass);
        if (!b.Form.Timer1.Enabled())
            NewGame(b.Glass);
    }
    benchmark::DoNotOptimize(b.Glass.Balls);
    SetStepsPerSecond(state, "steps");
}

void HeadlessStep(benchmark::State& state)
{
    GameSteps(state, false);
}
void PaintedStep(benchmark::State& state)
{
    GameSteps(state, true);
}
BENCHMARK(HeadlessStep);
BENCHMARK(PaintedStep);

void ClearGlass(benchmark::State& state)
{
    TBenchGlass b(true);
    for (auto _ : state)
        b.Glass.ClearGlass();
    SetStepsPerSecond(state, "clears");
}
BENCHMARK(ClearGlass);

// Four full rows at the bottom under a half-filled glass: the removal and the repaint of all 25 rows.
void RemoveFourRows(benchmark::State& state)
{
    TBenchGlass b(true);
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= 16; ++row)
            b.Glass.Grid(column, row) = row <= 4 || (column + row) % 3 != 0;
    const TGrid full = b.Glass.Grid;
    for (auto _ : state) {
        b.Glass.Grid = full;
        b.Glass.CountRow = 0;
        b.Glass.Balls = 0;
        b.Glass.RemoveFullRows();
    }
    SetStepsPerSecond(state, "removals");
}
BENCHMARK(RemoveFourRows);

// A standing four-in-a-row shifted right and left: every move paints four squares and empties four cells, the
// most any move paints.
void PaintedMove(benchmark::State& state)
{
    TBenchGlass b(true);
    b.Glass.Figure = CreateFigure(0);
    b.Glass.Figure->Rotate();
    b.Glass.Figure->X = 5;
    b.Glass.Figure->Y = 10;
    b.Glass.DrawFigure(false);
    std::int32_t step = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.Glass.MoveFigure(step, 0));
        step = -step;
    }
    SetStepsPerSecond(state, "moves");
}
BENCHMARK(PaintedMove);

// The floor for a painted move: its eight cells filled with no rules and no outlines.
void EightCellFills(benchmark::State& state)
{
    TImage image(250, 625);
    image.FillRect(image.ClientRect());
    std::int32_t column = 4;
    for (auto _ : state) {
        for (std::int32_t row = 8; row <= 11; ++row) {
            for (const std::int32_t x : {column, column + 1}) {
                image.BrushColor = row % 2 ? clSilver : clMedGray;
                image.FillRect({(x - 1) * 25, 625 - row * 25, (x - 1) * 25 + 24, 625 - row * 25 + 24});
            }
        }
        column = column == 4 ? 5 : 4;
    }
    benchmark::DoNotOptimize(image.Bits());
    SetStepsPerSecond(state, "moves");
}
BENCHMARK(EightCellFills);

void EightCellRawFills(benchmark::State& state)
{
    TImage image(250, 625);
    TColor* pixels = const_cast<TColor*>(image.Bits());
    std::int32_t column = 4;
    for (auto _ : state) {
        for (std::int32_t row = 8; row <= 11; ++row) {
            for (const std::int32_t x : {column, column + 1}) {
                const TColor color = row % 2 ? clSilver : clMedGray;
                TColor* line = pixels + (625 - row * 25) * 250 + (x - 1) * 25;
                for (int y = 0; y < 24; ++y, line += 250)
                    std::fill_n(line, 24, color);
            }
        }
        benchmark::ClobberMemory();
        column = column == 4 ? 5 : 4;
    }
    SetStepsPerSecond(state, "moves");
}
BENCHMARK(EightCellRawFills);

// Whole games of the simulator's built-in player, at most 1000 figures each, without pixels: its choice of a
// place for every figure, the moves and the ticks.
void PlayerGames(benchmark::State& state)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    sim::TSimGame game(imageGlass, imageNext);
    sim::TPlayOptions options;
    options.MaxFigures = 1000;
    std::int64_t number = 0;
    std::int64_t figures = 0;
    for (auto _ : state)
        figures += game.Play(sim::GameSeed(1, ++number), options).Figures;
    SetStepsPerSecond(state, "games");
    state.counters["figures"] = benchmark::Counter(double(figures), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayerGames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
