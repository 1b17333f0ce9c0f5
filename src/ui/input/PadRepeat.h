#pragma once

#include <QObject>

namespace brusvel {

class TClock;
class TClockTimer;

// The pace of a held direction, as a held key repeats on a keyboard: a first repeat after a delay, then one at every
// interval until it is let go. It goes by a clock of its own choosing, so that tests hold it and move it.
class TPadRepeat : public QObject {
    Q_OBJECT

public:
    // The desktop's repeat delay is not known to Qt; this is the common default.
    static constexpr int DelayMs = 500;

    TPadRepeat(TClock& clock, QObject* parent);

    // The pace after the delay: the desktop's keyboard repeat rate where Qt knows it.
    static int IntervalMs();

    // A direction went down: it repeats from the delay on, in place of whatever repeated before.
    void Hold();
    // The held direction was let go.
    void Release();

signals:
    // A held direction repeated; each that came due is reported, even when the clock jumped past several.
    void Repeated();

private:
    void Due();

    TClock& FClock;
    TClockTimer* FTimer;
    // When the held direction repeats next; none while nothing is held.
    qint64 FNextMs = -1;
};

} // namespace brusvel
