/*
 * Plays a whole game without a window and keeps both its record and a text snapshot after each
 * event. The player's keys and the timer's ticks go through one recorder, whose AfterEvent adds
 * the snapshots, while a single clock, now, moves forward between events.
 */
#include "support/PlayedGame.h"

#include "game/WindowlessGlass.h"
#include "platform/Random.h"
#include "support/AimingPlayer.h"
#include "support/PlayRecorder.h"

#include <random>

namespace brusvel::test {

std::string Snapshot(const TGlass& glass, const TGameTally& tally)
{
    std::string text;
    for (std::int32_t row = 1; row <= GlassRows; ++row)
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            text += char('0' + glass.Grid(column, row));
    for (const TFigure* figure : {glass.Figure.get(), glass.NextFigure.get()}) {
        text += '|';
        // A missing figure leaves its field empty but keeps the separator, so the later fields
        // hold their places.
        if (!figure)
            continue;
        text += std::to_string(figure->X) + ',' + std::to_string(figure->Y);
        for (const TPoint& square : figure->Squares)
            text += ';' + std::to_string(square.X) + ',' + std::to_string(square.Y);
    }
    text += '|' + std::to_string(glass.CountRow) + '|' + std::to_string(glass.Balls) + '|' +
        std::to_string(glass.Form.Timer1.Interval()) + '|' + std::to_string(glass.Form.Timer1.Enabled()) + '|' +
        std::to_string(tally.Figures) + '|' + std::to_string(tally.KeyPresses);
    return text;
}

TRecordedGame PlayAndRecord(std::uint64_t seed, const TPlayStyle& style)
{
    TWindowlessGlass windowless;
    TGlass& glass = windowless.Glass;
    const TTimer& timer = windowless.Form.Timer1;
    // Must come before the recorder, which draws the game's seed from this source as it starts.
    RandSeed(seed);
    std::mt19937 choices{std::uint32_t(seed)};
    const auto random = [&](std::int32_t bound) {
        // The distribution includes its upper end, so random(8) gives 0 to 7.
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(choices);
    };
    TRecordedGame game;
    TPlayRecorder recorder(glass, 1'765'000'000'000);
    recorder.AfterEvent = [&](const TGlass& played, const TGameTally& tally) {
        game.Snapshots.push_back(Snapshot(played, tally));
    };
    std::uint32_t now = 0;
    TAimingPlayer player(glass, random, style.Whims);
    player.NewFigure();
    for (int tick = 0; timer.Enabled() && tick < style.MaxTicks && recorder.Tally().Figures < style.MaxFigures;
         ++tick) {
        // Up to seven presses between ticks, ending early when there is no figure, since the
        // player reads it without a check. One press may hold Down for many steps, all at the same
        // time.
        for (int key = random(8); key > 0 && glass.Figure; --key) {
            now += std::uint32_t(random(300));
            player.Press([&](TMove move) {
                if (style.Whims && move == TMove::Down && random(3) == 0)
                    return recorder.Press(TMove::Drop, now);
                return recorder.Press(move, now);
            });
        }
        if (style.Whims && random(50) == 0) {
            recorder.Pause(now, now + 5000);
            // The clock moves past the pause, so the next tick comes after its end.
            now += 5000;
        }
        // Read anew each time, because the interval shortens as rows are removed.
        now += std::uint32_t(timer.Interval());
        if (recorder.Tick(now).FigureCameToRest)
            player.NewFigure();
    }
    game.Record = recorder.Finish(now + 10);
    return game;
}

} // namespace brusvel::test
