#pragma once

#include "settings/PlayerSettings.h"
#include "ui/glass/GlassWindow.h"
#include "ui/kit/Clock.h"
#include "ui/main/GameKeeping.h"

#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QTimer;

namespace brusvel {

class TAwayWatch;
class TFileResults;
class TKeyHook;
class TKeyRepeater;
class TResultsDialogs;
class TSettingsStore;

// The game's main window: the glass, the next figure, the counters, Start and Pause, the menu, the game timer and
// the application-wide keys, with every game kept in the history. The rules live in the core; this window only
// wires them to Qt.
class TSDIAppForm : public TGlassWindow {
    Q_OBJECT

    // The dialogs come first: the results store refers to them and must go before them.
    std::unique_ptr<TResultsDialogs> FDialogs;

public:
    // resultsDirectory is where results.bxr lives, as ResultsDirectory decides: beside the executable in a
    // portable game, the player's data folder in an installed one. Tests give the window a held clock: Timer1 then
    // still starts, stops and takes its intervals as for a player, but never fires the game's ticks itself; only the
    // tests' calls of Timer1Timer move the game, while the clock they move gives its events their times and moves
    // the replays opened from the history. The player's settings are read from settingsDirectory, the results
    // folder when none is given.
    explicit TSDIAppForm(std::filesystem::path resultsDirectory, TClock& clock = TClock::Program(),
        std::optional<std::filesystem::path> settingsDirectory = std::nullopt);
    ~TSDIAppForm() override;

    // Fits the cell size to the screen and creates the glass and the results store. False, after the error box,
    // when no cell size fits: the program must then end without showing the window.
    bool FormCreate();

    void Button1Click();
    void ButtonPauseClick();
    void Timer1Timer();
    void N2Click();
    void N3Click();
    void N4Click();
    void N1Click();
    // The keys of the player's settings while Timer1 runs; any other key does nothing.
    void ApplicationEvents1ShortCut(int key);

    // Goes on with a game of the history that ended by closing the window or by an interruption, where it stood;
    // the game that runs ends first, as on Старт. False, after a box that says why, when the game cannot be continued
    // (another copy of the game continues it, or the history no longer holds it so): the game that runs then goes on.
    bool ContinueGame(TGameKey game);

    TGameKeeping& Keeping() { return FKeeping; }

    std::unique_ptr<TFileResults> FileResults;

    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N1;
    QTimer* Timer1;
    TAwayWatch* AwayWatch;
    TSettingsStore* Settings;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    // The player went to another program or minimised the window: a running game waits for them as the pause
    // button makes it wait. Not while one of the game's own windows is open: it is modal, so the player is still
    // answering it, or the game already stands.
    void PauseWhileAway();
    // Runs a menu command with the game timer off, and gives the timer back its state also when the command throws.
    template <typename Command>
    void RunWithTimerOff(Command command);
    // Timer1's enabled flag or interval changed in the rules' model: the real timer follows, and while a recorded
    // game runs, time with the timer off is recorded as a pause.
    void Timer1Changed();
    // The end-of-game flow after game over: the game's record is added to the history first, and the name
    // confirmed in the name window follows it there.
    void GameOver();
    // Ends the running recorded game, if any, with its timer off, and returns its record.
    std::optional<TGameRecord> FinishGame(TGameEnd end);
    // While the game runs and none of its boxes stands in front, its keys are the game's.
    bool TakesKeys() const;
    // Carries out a move of the figure as its key does, recorded; false when the rules refused it.
    bool PlayMove(TAction action);
    // Старт with no game running: offers to continue the last game of the history where it can be, and says whether
    // it was continued.
    bool OfferToContinue();

    std::filesystem::path FResultsDirectory;
    TKeyHook* FKeyHook;
    TKeyRepeater* FKeyRepeat;
    TGameKeeping FKeeping;
    // True while a tick plays through the rules: the timer it switches off is the end of the game, not a pause,
    // and a close then must leave the glass to the tick.
    bool FInTick = false;
};

} // namespace brusvel
