#include "generators/countdown/countdown_window.h"

namespace pannorix {

CountdownWindow::CountdownWindow(Platform& platform)
    : SubWindow("倒计时模块生成", 412, 381), platform_(platform) {}

}  // namespace pannorix
