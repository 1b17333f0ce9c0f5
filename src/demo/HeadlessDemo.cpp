// A game without a window: random key presses between ticks until the game ends or the tick budget runs out.
// Prints the final glass as text with the counters and writes both surfaces as PPM pictures.

#include "game/GameStep.h"
#include "platform/ImageFile.h"
#include "platform/Random.h"
#include "render/SquareSize.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace brusvel;

// Drives the game's own glass and step code with no event loop: each turn of the loop makes at
// most one kind of random move and then one GameStep. The game's end comes back through the form's
// GameOver callback, which sets the flag the loop tests. Both arguments are optional, the tick
// budget and the prefix of the picture files, and a budget that is not a number reads as 0, so no
// step is made. The exit status tells only whether both pictures were saved.
int main(int argc, char** argv)
{
    const long ticks = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
    const std::string prefix = argc > 2 ? argv[2] : "demo";

    TImage imageGlass(GlassColumns * SquareSize, GlassRows * SquareSize);
    TImage imageNext(88, 88);
    imageNext.BrushColor = clSilver;
    imageNext.FillRect(imageNext.ClientRect());
    TGameForm form;
    bool over = false;
    form.GameOver = [&over] { over = true; };
    TGlass glass(imageGlass, imageNext, form);
    glass.ClearGlass();
    Randomize();
    NewGame(glass);

    long tick = 0;
    for (; tick < ticks && !over; ++tick) {
        // Two of the six values fall to the default, so that some ticks pass without a press. Case
        // 3 repeats the move one row down until MoveFigure refuses it.
        switch (Random(6)) {
        case 0: glass.MoveFigure(-1, 0); break;
        case 1: glass.MoveFigure(1, 0); break;
        case 2: glass.MoveFigure(0, 0); break;
        case 3: while (glass.MoveFigure(0, -1)) {} break;
        default: break;
        }
        GameStep(glass);
    }

    // Rows count upwards from 1, so the highest is printed first.
    for (std::int32_t row = GlassRows; row >= 1; --row) {
        std::string line = "|";
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            line += glass.Grid(column, row) ? "[]" : " .";
        std::puts((line + "|").c_str());
    }
    std::printf("%s after %ld ticks: rows %s, points %s, interval %d ms\n", over ? "Game over" : "Stopped", tick,
        form.LabelCountRow.Caption().c_str(), form.LabelBalls.Caption().c_str(), form.Timer1.Interval());
    // If the first picture fails, the second is not tried.
    const bool saved = SavePpm(imageGlass, prefix + "-glass.ppm") && SavePpm(imageNext, prefix + "-next.ppm");
    std::printf("%s %s-glass.ppm and %s-next.ppm\n", saved ? "Wrote" : "Could not write", prefix.c_str(),
        prefix.c_str());
    return saved ? 0 : 1;
}
