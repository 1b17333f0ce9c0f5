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

// Shows a recorded game again on a glass at the pace it was played, pauses included: each event is carried out
// when its time since the start has come, and the last picture stays once the record ends.
class TReplayPlayer : public QObject {
    Q_OBJECT

public:
    // The record must hold its replay.
    TReplayPlayer(TGlass& glass, TGameRecord record, QObject* parent);

    // Starts the game on the glass from the record's seed and sets the clock going.
    void Start();
    bool AtEnd() const { return FReplayer && FReplayer->AtEnd(); }
    const TReplayer& Replayer() const { return *FReplayer; }

private:
    void PlayDue();

    TGlass& FGlass;
    TGameRecord FRecord;
    std::vector<std::uint32_t> FShowTimes;
    std::optional<TReplayer> FReplayer;
    QElapsedTimer FClock;
    QTimer* FNextEvent;
};

} // namespace brusvel
