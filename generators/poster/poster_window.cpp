#include "generators/poster/poster_window.h"

namespace pannorix {

PosterWindow::PosterWindow(Platform& platform)
    : SubWindow("全屏海报代码生成", 374, 380), platform_(platform) {}

}  // namespace pannorix
