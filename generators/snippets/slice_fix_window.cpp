#include "generators/snippets/slice_fix_window.h"

namespace pannorix {

SliceFixWindow::SliceFixWindow(Platform& platform)
    : SubWindow("解决ps切片有白条", 380, 196), platform_(platform) {}

}  // namespace pannorix
