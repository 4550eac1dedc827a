#include "generators/snippets/background_window.h"

namespace pannorix {

BackgroundWindow::BackgroundWindow(Platform& platform)
    : SubWindow("固定背景代码生成", 769, 508), platform_(platform) {}

}  // namespace pannorix
