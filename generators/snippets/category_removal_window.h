/*
 * Declares the category-removal sub-window, which keeps a platform reference for its copy button,
 * and registers it as the window feature for control name 按钮14.
 */
#pragma once

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CategoryRemovalWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CategoryRemovalWindow(Platform& platform);

  private:
    Platform& platform_;
};

inline constexpr WindowFeature category_removal_window_feature{"按钮14",
                                                               make_window<CategoryRemovalWindow>};

}  // namespace pannorix
