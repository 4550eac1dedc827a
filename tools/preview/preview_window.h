#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class PreviewWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit PreviewWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
