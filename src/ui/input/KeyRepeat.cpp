#include "ui/input/KeyRepeat.h"

#include "ui/kit/Clock.h"

#include <algorithm>
#include <utility>

namespace brusvel {

TKeyRepeater::TKeyRepeater(
    TClock& clock, std::function<bool(TAction)> play, std::function<bool()> active, QObject* parent)
    : QObject(parent)
    , FClock(clock)
    , FPlay(std::move(play))
    , FActive(std::move(active))
    , FTimer(new TClockTimer(clock, this))
{
    connect(FTimer, &TClockTimer::Timeout, this, &TKeyRepeater::Due);
}

TKeyRepeater::THand& TKeyRepeater::HandOf(TAction action)
{
    return FHands[action == ActionOf(TMove::Down) ? 1 : 0];
}

bool TKeyRepeater::Holding() const
{
    return std::any_of(FHands.begin(), FHands.end(), [](const THand& hand) { return !hand.Held.empty(); });
}

void TKeyRepeater::Press(int key, TAction action, const TKeyRepeat& pace)
{
    if (!Repeats(action)) {
        GameChanged();
        return;
    }
    FPace = pace;
    Forget(key);
    THand& hand = HandOf(action);
    hand.Held.push_back({key, action});
    Resume(hand);
    // The move just made may let another held action go further; this one waits for its delay.
    SlideAll();
    Due();
}

void TKeyRepeater::Release(int key)
{
    Forget(key);
    Due();
}

void TKeyRepeater::Forget(int key)
{
    for (THand& hand : FHands) {
        const auto found =
            std::find_if(hand.Held.begin(), hand.Held.end(), [key](const THeld& held) { return held.Key == key; });
        if (found == hand.Held.end())
            continue;
        const bool repeating = found + 1 == hand.Held.end();
        hand.Held.erase(found);
        if (repeating)
            Resume(hand);
    }
}

void TKeyRepeater::Stop()
{
    for (THand& hand : FHands)
        hand = THand{};
    FTimer->Stop();
}

void TKeyRepeater::Resume(THand& hand)
{
    hand.NextMs = FClock.NowMs() + FPace.DelayMs;
    hand.Sliding = false;
}

void TKeyRepeater::GameChanged()
{
    if (Holding())
        SlideAll();
}

void TKeyRepeater::SlideAll()
{
    if (!FActive()) {
        Stop();
        return;
    }
    for (THand& hand : FHands)
        if (hand.Sliding && !hand.Held.empty())
            Slide(hand.Held.back().Action);
}

void TKeyRepeater::Slide(TAction action)
{
    // Each move that the rules take brings the figure a cell nearer a wall or the floor of the glass and none takes
    // it out, so this ends. A refused step down leaves the figure where it is: only the game's tick lands it.
    while (FPlay(action)) {}
}

void TKeyRepeater::Due()
{
    if (!Holding()) {
        FTimer->Stop();
        return;
    }
    if (!FActive()) {
        Stop();
        return;
    }
    // Every repeat that came due is carried out, also when the clock jumped past several.
    const qint64 now = FClock.NowMs();
    qint64 next = -1;
    for (THand& hand : FHands) {
        while (!hand.Held.empty() && !hand.Sliding && hand.NextMs <= now) {
            const TAction action = hand.Held.back().Action;
            const int intervalMs = FPace.IntervalOf(*MoveOf(action));
            if (intervalMs == 0) {
                hand.Sliding = true;
                Slide(action);
            } else {
                hand.NextMs += intervalMs;
                FPlay(action);
            }
        }
        if (!hand.Held.empty() && !hand.Sliding)
            next = next < 0 ? hand.NextMs : std::min(next, hand.NextMs);
    }
    if (next < 0)
        FTimer->Stop();
    else
        FTimer->StartAt(next);
}

} // namespace brusvel
