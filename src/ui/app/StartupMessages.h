#pragma once

#include <QString>
#include <QtGlobal>

namespace brusvel {

// Holds back Qt's messages while the application object is being made. Where no display can be reached, Qt
// would print several English lines and abort with a core dump; the player gets one line of ours and exit status
// 1 instead. Once the application object exists, Release passes on what was held back and steps aside.
class TStartupMessages {
public:
    // noDisplayLine: the one line below, in the player's language.
    explicit TStartupMessages(const QString& noDisplayLine);
    ~TStartupMessages();
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

    void Release();

private:
    bool FHolding;
};

// The one line that says what the game needs and how to run it without a screen.
inline constexpr const char* NoDisplayContext = "brusvel::TStartupMessages";
inline constexpr const char* NoDisplayMessage = QT_TRANSLATE_NOOP("brusvel::TStartupMessages",
    "Брусвель: не удалось подключиться к графическому дисплею (X11 или Wayland); без экрана игру можно запустить "
    "в виртуальном: xvfb-run brusvel");

} // namespace brusvel
