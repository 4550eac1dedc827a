#pragma once
// What runs once, in this order, after the main window has been created.

#include <functional>

namespace pannorix {

class Platform;

struct StartupSteps {
    // Runs the check and calls its argument once the check has told the user its answer.
    std::function<void(std::function<void()>)> check_for_update;
    std::function<void()> start_user_counter;
};

// Memory trim (3000 ms), skin 49, the update check, and once the check is done (its
// message box closed, or nothing to tell) the usage counter. The windows answer the user
// all the while: the check waits for the network without holding them.
void run_startup_sequence(Platform& platform, const StartupSteps& steps);

}  // namespace pannorix
