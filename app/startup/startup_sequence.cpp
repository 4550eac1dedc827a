/*
 * Runs the start-up steps in a fixed order against the platform.
 */
#include "app/startup/startup_sequence.h"

#include "app/startup/memory_trim.h"
#include "base/skin/skin.h"

namespace pannorix {

void run_startup_sequence(Platform& platform, const StartupSteps& steps) {
    constexpr int startup_skin = 49;
    // Passing false ignores the 0 and takes the 3000 ms default.
    start_memory_trim(platform, 0, false);
    attach_skin(platform, startup_skin);
    // The usage counter is passed in as the callback, so it starts only once the check has
    // finished.
    steps.check_for_update(steps.start_user_counter);
}

}  // namespace pannorix
