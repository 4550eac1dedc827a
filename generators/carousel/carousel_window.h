#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CarouselWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CarouselWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
