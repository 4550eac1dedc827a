/*
 * Declares the poster sub-window, which keeps a platform reference for its buttons, and registers
 * it under control name 按钮38.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class PosterWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit PosterWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature poster_window_feature{"按钮38", make_window<PosterWindow>};

}  // namespace pannorix
