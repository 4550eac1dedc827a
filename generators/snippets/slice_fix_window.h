#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class SliceFixWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit SliceFixWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
