#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "platform/Image.h"
#include "tools/sim/Player.h"

#include <cstdint>

namespace brusvel::sim {

struct TPlayOptions {
    std::int64_t MaxFigures = 10000;
    // Moves allowed between two ticks; 0 for no limit.
    std::int32_t MovesPerTick = 0;
};

enum class TGameEnd { GameOver, FigureLimit };

struct TGameResult {
    std::int32_t Rows = 0;
    std::int32_t Points = 0;
    // Figures that came to rest.
    std::int64_t Figures = 0;
    std::int64_t Ticks = 0;
    // Moves, refused ones included.
    std::int64_t Moves = 0;
    TGameEnd End = TGameEnd::GameOver;
};

// The seed of the game's random source for game number `game` of a run seeded with `seed`.
std::uint64_t GameSeed(std::uint64_t seed, std::int64_t game);

// One game by the rules of the real one, played by TPlayer: ticks of GameStep with the player's moves between
// them, until GameOver or the figure limit. Play runs a whole game; a caller that shows the game as it goes runs
// the same steps itself: Start, then Tick and, while it says the game goes on, Moves.
class TSimGame {
public:
    // The glass paints into the given surfaces; surfaces of no size keep it from painting at all.
    TSimGame(TImage& imageGlass, TImage& imageNext);

    TGameResult Play(std::uint64_t randomSeed, const TPlayOptions& options);

    // Seeds the random source and starts a new game.
    void Start(std::uint64_t randomSeed, const TPlayOptions& options);
    // One tick; false once it has ended the game or reached the figure limit.
    bool Tick();
    // The player's moves until the next tick, as many as the options allow.
    void Moves();
    // One move of the player; false, without a move, when its figure rests or none is in the glass.
    bool Move();

    // The game so far; its end once Tick has said false.
    TGameResult Result() const;

    TGameForm Form;
    TGlass Glass;

private:
    TPlayer FPlayer;
    TPlayOptions FOptions;
    TGameResult FResult;
};

} // namespace brusvel::sim
