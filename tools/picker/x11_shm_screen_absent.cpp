// Built where the xcb libraries are missing: the platform's grab reads the screen.

#include "tools/picker/x11_shm_screen.h"

namespace pannorix {

std::unique_ptr<DesktopScreen> make_x11_shm_screen() { return nullptr; }

}  // namespace pannorix
