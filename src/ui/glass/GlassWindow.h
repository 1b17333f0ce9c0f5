#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"
#include "platform/Image.h"
#include "render/WindowLayout.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;

namespace brusvel {

class TClock;
class TImageView;

// What the game's window and a replay's window share: the glass with its next figure and counters, Start and Pause,
// the status bar, all placed as the game has always placed them, and the cell size fitted to the screen. The
// windows built on it give the buttons and the keys their meaning.
class TGlassWindow : public QMainWindow {
    Q_OBJECT

    // The surfaces come first: the glass refers to them and must go before them.
    TImage FImageGlass;
    TImage FImageNext;

public:
    explicit TGlassWindow(TClock& clock);
    ~TGlassWindow() override;

    TClock& Clock() const { return FClock; }
    // The landing shadow in this window's glass, as the viewer's settings say: now, and in the glass it creates.
    void SetShadow(bool shadow);

    TGameForm GameForm;
    std::unique_ptr<TGlass> Glass;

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

protected:
    // Fits the cell size to the screen, sizes the window around a glass of that size and centres it on the screen.
    // False, after the error box, when no cell size fits: the window must then not be shown.
    bool FitGlass();
    // Creates the empty glass of the fitted cell size, after FitGlass.
    void CreateGlass();
    QLabel* AddLabel(const char* name, const QString& caption, layout::TPlace place, bool centred, bool wrapped);

private:
    QPushButton* AddButton(const char* name, const QString& caption, layout::TPlace place);

    TClock& FClock;
    std::int32_t FSquareSize = MaxSquareSize;
    bool FShadow = false;
};

} // namespace brusvel
