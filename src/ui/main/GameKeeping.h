#pragma once

#include "history/file/HistoryFile.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/record/GameRecorder.h"
#include "ui/kit/Clock.h"

#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brusvel {

// Every game in progress in the history file's folder whose program is gone goes into the history as interrupted.
// Returns what stood in the way, a sentence each for the player; never throws.
QStringList KeepInterruptedGames(const std::filesystem::path& historyFile);

// Keeps every game played in the game's window in the history: records it from Start to its end on the window's
// clock, keeps it on disk as a game in progress while it runs, so that a program that dies loses at most its last
// second, appends it to the history file when it ends, and the name the player confirms for it after it.
class TGameKeeping {
public:
    // The history file lies in resultsDirectory.
    TGameKeeping(std::filesystem::path resultsDirectory, TClock& clock);

    // A new recorded game on the glass, its time counted from now.
    void Start(TGlass& glass);
    // Goes on with a claimed game of the history where it stood, its time counted on from its duration; the claim
    // is held until the game is kept again. Its game in progress on disk holds it whole from the start.
    void Continue(TGlass& glass, TGameToContinue game);
    // The last game of the history when Старт may offer to continue it: it can be continued, the player has not
    // declined it, no copy of the game continues it, and it plays on through the rules.
    std::optional<TGameRecord> GameToOffer() const;
    // The player declined to continue the game that Старт offered: the history says so, so that the offer does
    // not come back; a box says why when it cannot.
    void Decline(TGameKey game);
    bool Recording() const { return FRecorder.Recording(); }
    // Carries out the event on the glass and records it at the game's time; false when the rules refused it.
    bool Play(TGlass& glass, TGameEventKind kind);
    // The game's timer went off, other than at the game's end, or on again.
    void PauseBegin();
    void PauseEnd();
    // Ends the recording with the glass's counters.
    TGameRecord Finish(const TGlass& glass, TGameEnd end);

    // Appends a finished game to the history, showing why in a message box when it cannot; false then.
    bool Keep(const TGameRecord& record);
    // The same while the window is closing, when a box would stand over nothing or keep the program from ending:
    // the reason goes to the standard error instead.
    void KeepClosing(const TGameRecord& record);
    // Appends the name that the player confirmed for a kept game, showing why in a message box when it cannot.
    void KeepName(const TGameNaming& naming);

    // This window's game in progress on disk; none before the first Start, or when its file cannot be made.
    TGameInProgressWriter* InProgress() { return FInProgress.get(); }

private:
    // Makes the game in progress's file at the first game, and starts it anew at each.
    void StartInProgress();
    // Hands the events recorded since the last hand-over to the game in progress: at once at a tick, when a figure came
    // to rest or a pause begins, otherwise once the first of them has waited half a second, which bounds what a
    // program that dies loses while keeping the work of each key small.
    void HandOver(bool atOnce);
    // The game is in the history: its file in progress holds no game until the next Start.
    void GameKept();
    bool AppendShowingFailure(const std::function<void(const std::filesystem::path& history)>& append);
    // Milliseconds since the game's Start.
    std::uint32_t GameTime() const;

    std::filesystem::path FHistoryPath;
    TClock& FClock;
    TGameRecorder FRecorder;
    std::optional<qint64> FStartMs;
    std::unique_ptr<TGameInProgressWriter> FInProgress;
    // Held while a continued game runs, until its end is kept.
    std::optional<TContinueClaim> FClaim;
    bool FInProgressTried = false;
    // The recorder's events up to here have been handed over; those after it wait since FPendingSinceMs of the clock,
    // and the timer hands them over when nothing else does in time.
    std::size_t FHandedOver = 0;
    std::optional<qint64> FPendingSinceMs;
    TClockTimer FHandOverTimer;
    // Reused for every hand-over, so that a figure's rest allocates nothing once the game is under way.
    std::vector<TGameEvent> FHandOver;
};

} // namespace brusvel
