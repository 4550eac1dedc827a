/*
 * Declares the carousel window, which keeps the Platform it is given, and the feature pairing
 * control name 按钮36 with its factory.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CarouselWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CarouselWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature carousel_window_feature{"按钮36", make_window<CarouselWindow>};

}  // namespace pannorix
