// The screen the picker reads live: the fastest reader the display allows.

#include <QCoreApplication>
#include <memory>

#include "tools/picker/desktop_screen.h"
#include "tools/picker/x11_shm_screen.h"

namespace pannorix {
namespace {

std::unique_ptr<DesktopScreen>& live_screen() {
    static std::unique_ptr<DesktopScreen> screen;
    return screen;
}

}  // namespace

ScreenSource& desktop_screen() {
    std::unique_ptr<DesktopScreen>& screen = live_screen();
    if (!screen) {
        // On X11 the screen is read through shared memory where the server offers it.
        screen = make_x11_shm_screen();
        if (!screen) screen = std::make_unique<DesktopScreen>();
        // The reader's timer and display connection go with the application, while
        // there still is one to stop them.
        qAddPostRoutine([] { live_screen().reset(); });
    }
    return *screen;
}

}  // namespace pannorix
