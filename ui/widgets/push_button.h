#pragma once
// A button that Enter presses as well as Space, as keyboard users expect of the focused
// button in any window, not only in dialogs.

#include <QKeyEvent>
#include <QPushButton>

namespace pannorix {

class PushButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace pannorix
