#pragma once
// Keeps one window of a kind open at a time: a second request restores and activates
// the open one instead of making another; a closed window is made afresh.

#include <QPointer>
#include <QWidget>

namespace pannorix {

class WindowSlot {
  public:
    template <typename Create>
    void open(Create create) {
        if (!window_) {
            window_ = create();
            window_->show();
            return;
        }
        if (window_->isMinimized()) window_->showNormal();
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

  private:
    QPointer<QWidget> window_;
};

}  // namespace pannorix
