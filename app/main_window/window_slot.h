#pragma once
// Keeps one window of a kind open at a time: a second request restores and activates
// the open one instead of making another; a closed window is made afresh.

#include <QPointer>
#include <QWidget>

namespace pannorix {

class WindowSlot {
  public:
    template <typename Create>
    QWidget* open(Create create) {
        if (!window_) {
            window_ = create();
            window_->show();
            return window_;
        }
        if (window_->isMinimized()) window_->showNormal();
        window_->show();
        window_->raise();
        window_->activateWindow();
        return window_;
    }

    QWidget* window() const { return window_; }

  private:
    QPointer<QWidget> window_;
};

}  // namespace pannorix
