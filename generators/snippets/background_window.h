/*
 * Declares the fixed-background sub-window, which keeps a platform reference for its copy button,
 * and registers it under control name 按钮11.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class BackgroundWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit BackgroundWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature background_window_feature{"按钮11", make_window<BackgroundWindow>};

}  // namespace pannorix
