#pragma once

#include "game/GameForm.h"
#include "game/GameStep.h"
#include "game/Glass.h"
#include "platform/Image.h"
#include "tools/sim/Player.h"

#include <cstdint>

namespace brusvel::sim {

struct TPlayOptions {
    std::int64_t MaxFigures = 10000;
    // MoveFigure calls allowed between two ticks; 0 for no limit.
    std::int32_t MovesPerTick = 0;
};

enum class TGameEnd { GameOver, FigureLimit };

struct TGameResult {
    std::int32_t Rows = 0;
    std::int32_t Points = 0;
    // Figures that came to rest.
    std::int64_t Figures = 0;
    std::int64_t Ticks = 0;
    // MoveFigure calls, refused ones included.
    std::int64_t Moves = 0;
    TGameEnd End = TGameEnd::GameOver;
};

// What a caller may watch of a game, or do in it, while TSimGame plays. Setting Stop ends the game at the next
// hook.
class TSimHooks {
public:
    virtual ~TSimHooks() = default;
    // Starts the game and runs one tick of it; a caller that records the game carries them out through its
    // recorder instead.
    virtual void Start(TGlass& glass) { NewGame(glass); }
    virtual void Tick(TGlass& glass) { GameStep(glass); }
    // After Start, and after each tick with the moves that follow it: the glass as it stays until the next tick.
    virtual void Shown(TGlass&) {}
    virtual void BeforeTick(const TGlass&) {}
    // `gameOvers` counts the calls of the form's GameOver in this game so far.
    virtual void AfterTick(const TGlass&, int /*gameOvers*/) {}
    // One step between ticks; by default the player's next move. False when there is nothing more to do.
    virtual bool Move(TGlass& glass, TPlayer& player) { return player.Move(glass); }
    bool Stop = false;
};

// The seed of the game's random source for game number `game` of a run seeded with `seed`.
std::uint64_t GameSeed(std::uint64_t seed, std::int64_t game);

// One game by the rules of the real one, played by TPlayer: ticks of GameStep with the player's moves between
// them, until GameOver or the figure limit.
class TSimGame {
public:
    // The glass paints into the given surfaces; surfaces of no size keep it from painting at all.
    TSimGame(TImage& imageGlass, TImage& imageNext);

    TGameResult Play(std::uint64_t randomSeed, const TPlayOptions& options, TSimHooks& hooks);

    TGameForm Form;
    TGlass Glass;

private:
    TPlayer FPlayer;
    int FGameOvers = 0;
};

} // namespace brusvel::sim
