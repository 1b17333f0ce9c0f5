#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "platform/Image.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace brusvel {

class TFileResults;
class TImageView;
class TKeyHook;
class TResultsDialogs;

// The main window: the glass, the next figure, the counters, Start and Pause, the menu, the game timer and the
// application-wide keys. The rules live in the core; this window only wires them to Qt.
class TSDIAppForm : public QMainWindow {
    Q_OBJECT

    // The surfaces and the dialogs come first: the glass and the store refer to them and must go before them.
    TImage FImageGlass;
    TImage FImageNext;
    std::unique_ptr<TResultsDialogs> FDialogs;

public:
    // resultsDirectory is where results.bxr lives: the executable's directory in the game.
    explicit TSDIAppForm(std::filesystem::path resultsDirectory);
    ~TSDIAppForm() override;

    // Fits the cell size to the screen and creates the glass and the results store. False, after the error box,
    // when no cell size fits: the program must then end without showing the window.
    bool FormCreate();

    void Button1Click();
    void ButtonPauseClick();
    void Timer1Timer();
    void N2Click();
    void N1Click();
    // The five game keys while Timer1 runs.
    void ApplicationEvents1ShortCut(int key);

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
    QAction* N2;
    QAction* N1;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    // Runs a menu command with the game timer off, and gives the timer back its state also when the command throws.
    template <typename Command> void RunWithTimerOff(Command command);
    QPushButton* AddButton(
        const char* name, const QString& caption, QRect place, void (TSDIAppForm::*onClick)());
    QLabel* AddLabel(const char* name, const QString& caption, QRect place, bool centred, bool wrapped);

    std::filesystem::path FResultsDirectory;
    TKeyHook* FKeyHook;
};

} // namespace brusvel
