#pragma once

#include "app/widgets/sub_window.h"

namespace pannorix {

class Platform;

class CategoryRemovalWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit CategoryRemovalWindow(Platform& platform);

  private:
    Platform& platform_;
};

}  // namespace pannorix
