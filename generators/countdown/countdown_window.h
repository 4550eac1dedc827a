#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CountdownWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CountdownWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
