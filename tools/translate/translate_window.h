#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class TranslateWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit TranslateWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
