#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "platform/Image.h"
#include "tools/sim/Player.h"

#include <cstdint>

namespace brusvel {
// Declared only: the history's TGameEnd would clash with this tool's for code that uses both namespaces.
struct TGameRecord;
class TGameRecorder;
} // namespace brusvel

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
    // After NewGame, and after each tick with the moves that follow it: the glass as it stays until the next tick.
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

    // Plays a game as Play does, watched by nothing, and records it as the window would: ticks at the timer's
    // pace, the player's moves 20 ms apart after each tick, every one through the recorder. The figures come from
    // randomSeed as in Play, through the recorded game's own seed.
    TGameRecord PlayRecorded(std::uint64_t randomSeed, const TPlayOptions& options, std::int64_t startUtcMs);

    TGameForm Form;
    TGlass Glass;

private:
    void Tick();
    bool RecordedMove(std::int64_t move);

    TPlayer FPlayer;
    int FGameOvers = 0;
    TGameRecorder* FRecorder = nullptr;
    std::int64_t FStartUtcMs = 0;
    // The time of the last recorded tick since Start.
    std::uint32_t FClock = 0;
};

} // namespace brusvel::sim
