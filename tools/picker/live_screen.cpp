// The screen the picker reads live: the fastest reader the display allows.

#include <memory>

#include "tools/picker/desktop_screen.h"
#include "tools/picker/x11_shm_screen.h"

namespace pannorix {

ScreenSource& desktop_screen() {
    // On X11 the screen is read through shared memory where the server offers it.
    static const std::unique_ptr<DesktopScreen> screen = [] {
        std::unique_ptr<DesktopScreen> x11 = make_x11_shm_screen();
        return x11 ? std::move(x11) : std::make_unique<DesktopScreen>();
    }();
    return *screen;
}

}  // namespace pannorix
