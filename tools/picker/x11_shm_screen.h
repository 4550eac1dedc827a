#pragma once
// The desktop's screens read live on an X11 display through shared memory (MIT-SHM),
// with a kept copy of what was read that the X server's damage reports (DAMAGE) mark
// as changed: an area that has not changed on the screen is served from the copy, and
// of one that has, only the changed parts are read again.

#include <memory>

#include "tools/picker/desktop_screen.h"

namespace pannorix {

// The reader, or nothing where the program does not run on X11 or the X server lacks
// the extensions or a pixel layout the reader knows (the platform's grab is used then).
std::unique_ptr<DesktopScreen> make_x11_shm_screen();

}  // namespace pannorix
