#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace brusvel {

// Tells when the player has left the game's window: the window was minimised, or another program's window became
// the active one. Moving between the game's own windows is not leaving, nor is the moment without an active window
// while one of them closes, so the application counts as left only once it has stayed inactive for GraceMs.
// OnAway is called from the event loop, never inside the event that told, and may open a modal window.
class TAwayWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int GraceMs = 300;

    TAwayWatch(QWidget* window, std::function<void()> onAway);

    // True while the application is inactive and its grace has not run out yet.
    bool Pending() const;
    // The player has left the game in another way than the window system tells, such as by unplugging the
    // controller they played with.
    void Away();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplicationStateChanged(Qt::ApplicationState state);

    QWidget* FWindow;
    std::function<void()> FOnAway;
    QTimer* FGrace;
};

} // namespace brusvel
