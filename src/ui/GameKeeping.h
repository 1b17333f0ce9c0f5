#pragma once

#include "history/GameRecorder.h"
#include "history/HistoryFile.h"

#include <QtGlobal>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace brusvel {

class TClock;

// Keeps every game played in the game's window in the history: records it from Start to its end on the window's
// clock, appends it to the history file when it ends, and the name the player confirms for it after it.
class TGameKeeping {
public:
    // The history file lies in resultsDirectory.
    TGameKeeping(std::filesystem::path resultsDirectory, TClock& clock);

    // A new recorded game on the glass, its time counted from now.
    void Start(TGlass& glass);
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

private:
    bool AppendShowingFailure(const std::function<void(const std::filesystem::path& history)>& append);
    // Milliseconds since the game's Start.
    std::uint32_t GameTime() const;

    std::filesystem::path FHistoryPath;
    TClock& FClock;
    TGameRecorder FRecorder;
    std::optional<qint64> FStartMs;
};

} // namespace brusvel
