/*
 * Declares the slice-fix sub-window, which keeps a platform reference for its copy button, and
 * registers it under control name 按钮37.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class SliceFixWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit SliceFixWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature slice_fix_window_feature{"按钮37", make_window<SliceFixWindow>};

}  // namespace pannorix
