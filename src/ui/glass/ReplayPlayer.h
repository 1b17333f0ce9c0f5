#pragma once

#include "game/Glass.h"
#include "history/record/GameRecord.h"
#include "history/record/Replayer.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class QTimer;

namespace brusvel {

class TClock;
class TClockTimer;

// Shows a recorded game again on a glass at the pace it was played, pauses included, or faster: each event is
// carried out when its time since the start has come on the clock the replay goes by, and the last picture stays
// once the record ends. The player may pause it, change its speed and start it again. On a held clock the replay
// moves only as the clock is moved.
class TReplayPlayer : public QObject {
    Q_OBJECT

public:
    // The speeds the player steps through, as multiples of the pace the game was played at.
    static constexpr int Speeds[] = {1, 2, 4, 8};

    // The record must hold its replay.
    TReplayPlayer(TGlass& glass, TGameRecord record, TClock& clock, QObject* parent);

    // Starts the game on the glass from the record's seed and counts its time from now; again from the start when
    // it has run before, at the speed chosen.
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

signals:
    // The speed, the pause, the position or the end changed; the window shows them.
    void Changed();

private:
    void PlayDue();
    // Sets the clock's origin to the position reached, so that a new speed or a pause takes effect from now.
    void Rebase();
    // Milliseconds of the clock since the last Rebase or Start.
    qint64 Elapsed() const;

    TGlass& FGlass;
    TGameRecord FRecord;
    std::vector<std::uint32_t> FShowTimes;
    std::optional<TReplayer> FReplayer;
    TClock& FClock;
    // The game's time reached at the clock's time FBaseAtMs, and the speed it runs at since.
    std::uint32_t FBaseMs = 0;
    qint64 FBaseAtMs = 0;
    int FSpeedIndex = 0;
    bool FPaused = false;
    TClockTimer* FNextEvent;
    // Moves the time shown between events, which can be seconds apart.
    QTimer* FShowPosition;
};

} // namespace brusvel
