#pragma once
// A label that reacts to the left mouse button being pressed on it: transparent
// labels with an action, picture boxes and the hyperlink.

#include <QLabel>
#include <QMouseEvent>

namespace pannorix {

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) emit pressed();
        QLabel::mousePressEvent(event);
    }
};

}  // namespace pannorix
