#include "platform/Timer.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

// The period begins anew when the timer is switched on and when a running timer gets a different interval;
// setting what is already set does nothing at all.
TEST(TimerTest, ThePeriodRestartsOnlyOnARealChangeWhileRunning)
{
    struct TStep {
        const char* Name;
        bool Enabled;
        std::int32_t Interval;
        int Restarts;
        int Changes;
    };
    const TStep steps[] = {
        {"new interval while off", false, 800, 0, 1},
        {"same interval while off", false, 800, 0, 0},
        {"switched on", true, 800, 1, 1},
        {"switched on again", true, 800, 0, 0},
        {"same interval while running", true, 800, 0, 0},
        {"new interval while running", true, 700, 1, 1},
        {"switched off", false, 700, 0, 1},
        {"new interval while off again", false, 80, 0, 1},
        {"switched on at the new interval", true, 80, 1, 1},
    };
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100);
    int changes = 0;
    timer.OnChange = [&changes] { ++changes; };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        const int restarts = timer.Restarts();
        changes = 0;
        // As the game does it: the interval first, then the switch.
        timer.SetInterval(step.Interval);
        timer.SetEnabled(step.Enabled);
        EXPECT_EQ(timer.Enabled(), step.Enabled);
        EXPECT_EQ(timer.Interval(), step.Interval);
        EXPECT_EQ(timer.Restarts() - restarts, step.Restarts);
        EXPECT_EQ(changes, step.Changes);
    }
}

} // namespace
