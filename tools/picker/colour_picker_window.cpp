#include "tools/picker/colour_picker_window.h"

namespace pannorix {

ColourPickerWindow::ColourPickerWindow(Platform& platform)
    : SubWindow("屏幕取色器", 620, 401), platform_(platform) {}

}  // namespace pannorix
