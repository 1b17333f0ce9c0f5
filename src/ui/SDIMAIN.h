#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "history/GameRecorder.h"
#include "platform/Image.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace brusvel {

class TAwayWatch;
class TFileResults;
class TImageView;
class TKeyHook;
class TReplayPlayer;
class TResultsDialogs;

// What a main window is for: the game, or the replay of a recorded one. A replay window never touches the
// program's random source, so that it can stand beside the game.
enum class TFormRole { Game, Replay };

// The main window: the glass, the next figure, the counters, Start and Pause, the menu, the game timer and the
// application-wide keys. The rules live in the core; this window only wires them to Qt.
class TSDIAppForm : public QMainWindow {
    Q_OBJECT

    // The surfaces and the dialogs come first: the glass and the store refer to them and must go before them.
    TImage FImageGlass;
    TImage FImageNext;
    std::unique_ptr<TResultsDialogs> FDialogs;

public:
    // resultsDirectory is where results.bxr lives, as ResultsDirectory decides: beside the executable in a
    // portable game, the player's data folder in an installed one.
    explicit TSDIAppForm(std::filesystem::path resultsDirectory, TFormRole role = TFormRole::Game);
    ~TSDIAppForm() override;

    // Fits the cell size to the screen and creates the glass and the results store. False, after the error box,
    // when no cell size fits: the program must then end without showing the window.
    bool FormCreate();

    void Button1Click();
    void ButtonPauseClick();
    void Timer1Timer();
    void N2Click();
    void N3Click();
    void N1Click();
    // The five game keys while Timer1 runs.
    void ApplicationEvents1ShortCut(int key);

    // Turns the window into the replay of a recorded game, number in the history, that holds its replay: the
    // game plays itself at its recorded pace, the game keys, Start and Pause do nothing, and nothing is recorded
    // or saved. The replay's own keys pause it, change its speed and start it again. Called once, after
    // FormCreate.
    void ShowReplay(TGameRecord record, std::size_t number);
    // The replay's keys while its window is active.
    void ReplayKey(int key);
    // The replay shown, if any.
    const TReplayPlayer* Replay() const { return FReplay.get(); }
    TReplayPlayer* Replay() { return FReplay.get(); }

    // Tests drive the window's time themselves: Timer1 still starts, stops and takes its intervals as for a
    // player, but only their calls of Timer1Timer move the game, and a replay shown later moves only when they move
    // its held clock (TReplayPlayer::MoveHeldClock).
    void HoldClock() { FClockHeld = true; }

    TGameForm GameForm;
    std::unique_ptr<TGlass> Glass;
    std::unique_ptr<TFileResults> FileResults;

    QFrame* Panel1;
    TImageView* ImageGlass;
    QFrame* ScrollBox1;
    TImageView* ImageNext;
    QPushButton* Button1;
    QPushButton* ButtonPause;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* LabelCountRow;
    QLabel* LabelBalls;
    QStatusBar* StatusBar;
    // Where a replay stands and its keys; only in a replay.
    QLabel* LabelReplay = nullptr;
    QLabel* LabelReplayKeys = nullptr;
    QAction* N2;
    QAction* N3;
    QAction* N1;
    QTimer* Timer1;
    TAwayWatch* AwayWatch;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    // The player went to another program or minimised the window: a running game waits for them as the pause
    // button makes it wait. Not while one of the game's own windows is open: it is modal, so the player is still
    // answering it, or the game already stands.
    void PauseWhileAway();
    // Runs a menu command with the game timer off, and gives the timer back its state also when the command throws.
    template <typename Command> void RunWithTimerOff(Command command);
    QPushButton* AddButton(
        const char* name, const QString& caption, QRect place, void (TSDIAppForm::*onClick)());
    QLabel* AddLabel(const char* name, const QString& caption, QRect place, bool centred, bool wrapped);
    // Timer1's enabled flag or interval changed in the rules' model: the real timer follows, and while a recorded
    // game runs, time with the timer off is recorded as a pause.
    void Timer1Changed();
    // The end-of-game flow after game over: the game's record is added to the history first, and the name
    // confirmed in the name window follows it there.
    void GameOver();
    // Ends the running recorded game, if any, with its timer off, and returns its record.
    std::optional<TGameRecord> FinishGame(TGameEnd end);
    // Runs an append to the history file, showing why in a message box when it fails; false then.
    bool AppendShowingFailure(const std::function<void(const std::filesystem::path& history)>& append);
    // Milliseconds since the recorded game's Start.
    std::uint32_t GameTime() const;

    // Shows the replay's position, speed and pause.
    void ShowReplayState();

    std::filesystem::path FResultsDirectory;
    TFormRole FRole;
    TKeyHook* FKeyHook;
    TGameRecorder FRecorder;
    QElapsedTimer FGameClock;
    // True while a tick plays through the rules: the timer it switches off is the end of the game, not a pause,
    // and a close then must leave the glass to the tick.
    bool FInTick = false;
    bool FClockHeld = false;
    // Goes before the glass that it plays on.
    std::unique_ptr<TReplayPlayer> FReplay;
};

// The replay of game number of the history in a main window of its own, modal over the windows behind it and
// freed when closed; a game paused behind it keeps its figures. A held clock is the tests' (TSDIAppForm::HoldClock).
void OpenReplayWindow(const std::filesystem::path& resultsDirectory, const TGameRecord& record, std::size_t number,
    bool holdClock = false);

} // namespace brusvel
