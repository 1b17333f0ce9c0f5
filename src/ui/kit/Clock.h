#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>

class QTimer;

namespace brusvel {

// The time that the windows, the replay player and the gamepad go by. The program's clock is the system's monotonic
// clock. A held clock stands still but when it is moved, so that whatever is timed on it lands where it is meant to
// however slow or loaded the machine is.
class TClock : public QObject {
    Q_OBJECT

public:
    enum class TKind { Running, Held };

    explicit TClock(TKind kind, QObject* parent = nullptr);

    // The one running clock of the program, which everything takes unless a test gives it a held one.
    static TClock& Program();

    // Milliseconds since the clock was made.
    qint64 NowMs() const;
    bool Held() const { return FHeldMs >= 0; }
    // A held clock only: moves on as though ms had passed, and wakes every timer that has come due.
    void Move(qint64 ms);

signals:
    // A held clock moved.
    void Moved();

private:
    QElapsedTimer FElapsed;
    qint64 FHeldMs = -1;
};

// A single-shot wake-up at a time of a clock: a precise timer on the running clock, a move that reaches that time on a
// held one. Those who wait on it take the same path either way.
class TClockTimer : public QObject {
    Q_OBJECT

public:
    TClockTimer(TClock& clock, QObject* parent);

    const TClock& Clock() const { return FClock; }
    // Fires once the clock reaches atMs (at once, in the event loop, if it has); a new call replaces the last.
    void StartAt(qint64 atMs);
    void Stop();
    bool Active() const { return FAtMs >= 0; }

signals:
    void Timeout();

private:
    void Check();

    TClock& FClock;
    qint64 FAtMs = -1;
    // Only on the running clock.
    QTimer* FTimer = nullptr;
};

} // namespace brusvel
