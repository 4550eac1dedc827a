/*
 * Declares the countdown window, which keeps the Platform it is given, and the feature pairing
 * control name 按钮35 with its factory.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CountdownWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CountdownWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature countdown_window_feature{"按钮35", make_window<CountdownWindow>};

}  // namespace pannorix
