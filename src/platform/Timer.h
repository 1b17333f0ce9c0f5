#pragma once

#include <cstdint>
#include <functional>

namespace brusvel {

// The game timer as the rules see it: an enabled flag and an interval. Switching it on, or giving a running timer
// a different interval, starts its period anew; the window's real timer follows through OnChange.
class TTimer {
public:
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    std::int32_t Interval() const { return FInterval; }
    void SetInterval(std::int32_t milliseconds);

    // How often the period has begun anew: a count that tests read, since nothing drives this model in them.
    int Restarts() const { return FRestarts; }

    std::function<void()> OnChange;

private:
    void Changed(bool restarts);

    bool FEnabled = false;
    std::int32_t FInterval = 100;
    int FRestarts = 0;
};

} // namespace brusvel
