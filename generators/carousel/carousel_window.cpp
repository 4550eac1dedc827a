#include "generators/carousel/carousel_window.h"

namespace pannorix {

CarouselWindow::CarouselWindow(Platform& platform)
    : SubWindow("全屏轮播模块生成", 413, 628), platform_(platform) {}

}  // namespace pannorix
