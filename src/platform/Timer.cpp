/*
 * Setters that ignore an unchanged value; a real change is stored first, then counted as a restart
 * if the timer runs, then reported through OnChange.
 */
#include "platform/Timer.h"

namespace brusvel {

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Changed(enabled);
}

void TTimer::SetInterval(std::int32_t milliseconds)
{
    if (milliseconds == FInterval)
        return;
    FInterval = milliseconds;
    Changed(FEnabled);
}

void TTimer::Changed(bool restarts)
{
    if (restarts)
        ++FRestarts;
    if (OnChange)
        OnChange();
}

} // namespace brusvel
