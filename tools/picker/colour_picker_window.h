#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class ColourPickerWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit ColourPickerWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
