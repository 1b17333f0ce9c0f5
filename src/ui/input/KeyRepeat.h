#pragma once

#include "settings/PlayerSettings.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

namespace brusvel {

class TClock;
class TClockTimer;

// The game's own repeat of held keys, paced by the player's settings instead of the desktop: a held key of a shift
// or of the step down repeats its action after the delay, then at every interval, until it is let go. The shifts
// share one hand: the one pressed last repeats, and letting it go hands the repeat back to a shift still held, after
// a fresh delay. The step down repeats beside a held shift on its own, at its own interval when the player gave it
// one. An interval of 0 has no next time: at the end
// of the delay the action goes as far as the figure can go, and goes on so whenever the game changes beneath it.
// It goes by the clock it is given, running or held; no timer runs while no key repeats.
class TKeyRepeater : public QObject {
    Q_OBJECT

public:
    // play carries out an action the way its key does and says whether the figure moved; active says whether the
    // game still takes keys. A repeat asks both each time.
    TKeyRepeater(TClock& clock, std::function<bool(TAction)> play, std::function<bool()> active, QObject* parent);

    // A key went down and its action has been carried out once: a shift or the step down repeats from now on at the
    // pace given, and any other action is a change of the game beneath the keys held.
    void Press(int key, TAction action, const TKeyRepeat& pace);
    // A key was let go; one never pressed changes nothing.
    void Release(int key);
    // Forgets every held key: the game paused, ended or went.
    void Stop();
    // A tick or a move changed what the figure can do: an action that goes as far as it can goes on.
    void GameChanged();

    // Whether any key is held down, repeating or waiting to.
    bool Holding() const;

private:
    struct THeld {
        int Key;
        TAction Action;
    };
    struct THand {
        // In the order pressed: the last one repeats.
        std::vector<THeld> Held;
        // When the held action repeats next.
        qint64 NextMs = 0;
        // Past its delay under an interval of 0: it goes as far as it can at every change of the game.
        bool Sliding = false;
    };

    THand& HandOf(TAction action);
    // The key is no longer held; when it was the one repeating, the one held before it takes over.
    void Forget(int key);
    // The key last held in the hand repeats after a fresh delay.
    void Resume(THand& hand);
    // Carries out every repeat that has come due, and sets the timer for the next.
    void Due();
    void SlideAll();
    void Slide(TAction action);

    TClock& FClock;
    std::function<bool(TAction)> FPlay;
    std::function<bool()> FActive;
    TClockTimer* FTimer;
    TKeyRepeat FPace;
    // The shifts, then the step down.
    std::array<THand, 2> FHands;
};

} // namespace brusvel
