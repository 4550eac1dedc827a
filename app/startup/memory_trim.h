#pragma once
// The timer that hands unused memory back to the system while the program runs.

namespace pannorix {

class Platform;

// The period the trim timer runs at: the given one when asked for and at least
// 1000 ms, otherwise 3000 ms.
int memory_trim_period(int period_ms, bool use_period);

// Starts the trim timer; returns the platform's timer identifier (0 on failure).
int start_memory_trim(Platform& platform, int period_ms, bool use_period);

}  // namespace pannorix
