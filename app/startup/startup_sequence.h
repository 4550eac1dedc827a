#pragma once
// What runs once, in this order, after the main window has been created.

#include <functional>

namespace pannorix {

class Platform;

struct StartupSteps {
    std::function<void()> check_for_update;
    std::function<void()> start_user_counter;
};

// Memory trim (3000 ms), skin 49, the update check (blocks until its message box is
// closed), then the usage counter.
void run_startup_sequence(Platform& platform, const StartupSteps& steps);

}  // namespace pannorix
