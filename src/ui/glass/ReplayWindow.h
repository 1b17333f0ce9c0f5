#pragma once

#include "history/record/GameRecord.h"
#include "ui/glass/GlassWindow.h"
#include "ui/kit/Clock.h"

#include <cstddef>
#include <memory>

namespace brusvel {

class TKeyHook;
class TReplayPlayer;

// The replay of a recorded game in a window laid out as the game's, without its menu: the game plays itself at its
// recorded pace on a glass of its own, and the window shows where it stands. Space or Пауза pauses it, + and −
// change its speed, Home or Старт start it again, Esc closes the window; the game keys do nothing. It never touches
// the program's random source, so that it can stand beside a game, and it records and saves nothing.
class TReplayWindow : public TGlassWindow {
    Q_OBJECT

public:
    // The record must hold its replay; number is the game's in the history. The replay goes by the clock.
    TReplayWindow(TGameRecord record, std::size_t number, TClock& clock = TClock::Program());
    ~TReplayWindow() override;

    // Fits the cell size to the screen, as the game's window does, and starts the replay. False, after the error
    // box, when no cell size fits: the window must then not be shown. Called once.
    bool FormCreate();

    // The replay's keys while its window is active.
    void ReplayKey(int key);
    // The replay shown, once FormCreate has started it.
    const TReplayPlayer* Replay() const { return FReplay.get(); }
    TReplayPlayer* Replay() { return FReplay.get(); }

    // Where the replay stands, and its keys.
    QLabel* LabelReplay;
    QLabel* LabelReplayKeys;

private:
    // Shows the replay's position, speed and pause.
    void ShowReplayState();

    // Until FormCreate hands it to the player.
    TGameRecord FRecord;
    TKeyHook* FKeyHook;
    // Goes before the glass that it plays on.
    std::unique_ptr<TReplayPlayer> FReplay;
};

// The replay of game number of the history in a window of its own, modal over the windows behind it and freed when
// closed; a game paused behind it keeps its figures.
void OpenReplayWindow(const TGameRecord& record, std::size_t number, bool shadow, TClock& clock = TClock::Program());

} // namespace brusvel
