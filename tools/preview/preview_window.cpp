#include "tools/preview/preview_window.h"

namespace pannorix {

PreviewWindow::PreviewWindow(Platform& platform)
    : SubWindow("HTML预览", 999, 669), platform_(platform) {}

}  // namespace pannorix
