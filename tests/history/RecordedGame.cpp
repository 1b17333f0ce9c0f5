/*
 * Plays a game without a person and keeps two accounts of it: the recorder's record of its events,
 * and a text of the glass after every event. Keys, pauses and ticks all go through the recorder,
 * whose AfterEvent hook takes the text. A replay is compared with these texts by index, so events
 * and snapshots must stay one to one.
 */
#include "RecordedGame.h"

#include "game/AimingPlayer.h"
#include "game/TestGlass.h"
#include "platform/Random.h"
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
        // The bar comes before the check, so a missing figure leaves an empty field and the
        // falling figure cannot be read as the next one.
        text += '|';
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

TRecordedGame PlayAndRecord(std::uint64_t seed, int maxTicks)
{
    TTestGlass t(4);
    RandSeed(seed);
    // Takes only the low 32 bits of the seed. The standard fixes this engine's numbers but not how
    // the distribution below maps them, so another standard library may play another game from the
    // same seed.
    std::mt19937 choices{std::uint32_t(seed)};
    const auto random = [&](std::int32_t bound) {
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(choices);
    };
    TRecordedGame game;
    TPlayRecorder recorder(t.Glass, 1'765'000'000'000);
    recorder.AfterEvent = [&](const TGlass& glass, const TGameTally& tally) {
        game.Snapshots.push_back(Snapshot(glass, tally));
    };
    std::uint32_t now = 0;
    TAimingPlayer player(t.Glass, random);
    player.NewFigure();
    for (int tick = 0; t.Form.Timer1.Enabled() && tick < maxTicks; ++tick) {
        for (int key = random(8); key > 0 && t.Glass.Figure; --key) {
            now += std::uint32_t(random(300));
            // Where the player pushes the figure down, now and then it drops it with one key instead.
            player.Press([&](std::int32_t dx, std::int32_t dy) {
                if (dy < 0 && random(3) == 0)
                    return recorder.Press(TGameEventKind::Drop, now);
                return recorder.Move(dx, dy, now);
            });
        }
        if (random(50) == 0) {
            recorder.Pause(now, now + 5000);
            now += 5000;
        }
        // Read afresh for every tick, so the recorded times follow the speed as it changes.
        now += std::uint32_t(t.Form.Timer1.Interval());
        if (recorder.Tick(now).FigureCameToRest)
            player.NewFigure();
    }
    game.Record = recorder.Finish(now + 10);
    return game;
}

} // namespace brusvel::test
