/*
 * Computes the period of the memory-trim timer and starts a platform timer that trims the working
 * set on each tick.
 */
#include "app/startup/memory_trim.h"

#include "base/platform/platform.h"

namespace pannorix {

int memory_trim_period(int period_ms, bool use_period) {
    constexpr int shortest_period_ms = 1000;
    constexpr int default_period_ms = 3000;
    // For example, (2000, true) gives 2000, while (500, true) and (2000, false) both give 3000.
    return use_period && period_ms >= shortest_period_ms ? period_ms : default_period_ms;
}

int start_memory_trim(Platform& platform, int period_ms, bool use_period) {
    // The callback holds a reference to the platform, so the platform must outlive the timer.
    return platform.start_timer(memory_trim_period(period_ms, use_period),
                                [&platform] { platform.trim_working_set(); });
}

}  // namespace pannorix
