#pragma once
// A label that reacts to the left mouse button being pressed on it: transparent
// labels with an action, picture boxes and the hyperlink. One that acts can also take
// the keyboard focus, and Space or Enter then acts as a press.

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace pannorix {

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    void setActsOnKeys(bool acts) { setFocusPolicy(acts ? Qt::StrongFocus : Qt::NoFocus); }

  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) emit pressed();
        QLabel::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit pressed();
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

}  // namespace pannorix
