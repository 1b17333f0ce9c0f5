#pragma once

#include "game/Glass.h"
#include "history/GameRecord.h"
#include "history/Replayer.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class QTimer;

namespace brusvel {

// Shows a recorded game again on a glass at the pace it was played, pauses included, or faster: each event is
// carried out when its time since the start has come on the replay's own clock, and the last picture stays once
// the record ends. The player may pause it, change its speed and start it again.
class TReplayPlayer : public QObject {
    Q_OBJECT

public:
    // The speeds the player steps through, as multiples of the pace the game was played at.
    static constexpr int Speeds[] = {1, 2, 4, 8};

    // The record must hold its replay.
    TReplayPlayer(TGlass& glass, TGameRecord record, QObject* parent);

    // Starts the game on the glass from the record's seed and sets the clock going; again from the start when it
    // has run before, at the speed chosen.
    void Start();
    bool AtEnd() const { return FReplayer && FReplayer->AtEnd(); }
    const TReplayer& Replayer() const { return *FReplayer; }

    // One step up or down the speeds; nothing past either end.
    void Faster();
    void Slower();
    int Speed() const { return Speeds[FSpeedIndex]; }
    void SetPaused(bool paused);
    bool Paused() const { return FPaused; }

    // Where the replay stands in the game's own time, and how long the game went on, pauses included.
    std::uint32_t ShownMs() const;
    std::uint32_t LengthMs() const;

    // Tests hold the replay's clock: from now on, also before Start, it stands still but for MoveHeldClock, so
    // that what a test does lands where it means in the replay however slow the machine.
    void HoldClock();
    // Moves the held clock on as though ms had passed, and plays what has come due.
    void MoveHeldClock(std::uint32_t ms);

signals:
    // The speed, the pause, the position or the end changed; the window shows them.
    void Changed();

private:
    void PlayDue();
    // Sets the clock's origin to the position reached, so that a new speed or a pause takes effect from now.
    void Rebase();
    void RestartClock();
    // Milliseconds since the clock last started.
    qint64 Elapsed() const;

    TGlass& FGlass;
    TGameRecord FRecord;
    std::vector<std::uint32_t> FShowTimes;
    std::optional<TReplayer> FReplayer;
    // The game's time reached when FClock last started, and the speed it runs at since.
    std::uint32_t FBaseMs = 0;
    int FSpeedIndex = 0;
    bool FPaused = false;
    QElapsedTimer FClock;
    // The held clock's milliseconds since it last started, while a test holds it.
    std::optional<qint64> FHeldElapsed;
    QTimer* FNextEvent;
    // Moves the time shown between events, which can be seconds apart.
    QTimer* FShowPosition;
};

} // namespace brusvel
