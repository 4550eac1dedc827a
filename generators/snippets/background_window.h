#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class BackgroundWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit BackgroundWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
