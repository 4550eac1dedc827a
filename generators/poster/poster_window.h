#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class PosterWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit PosterWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
