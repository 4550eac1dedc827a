#pragma once
// Draws a picture box's picture when the box is first painted rather than when the
// window is built: pictures on pages nobody opens cost nothing, and the main window
// reaches the screen sooner.

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace pannorix {

class PictureOnFirstPaint : public QObject {
  public:
    // draw(size, device pixel ratio) makes the picture for the box's size.
    using Draw = std::function<QPixmap(QSize, qreal)>;

    PictureOnFirstPaint(QLabel* box, Draw draw) : QObject(box), draw_(std::move(draw)) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* box = static_cast<QLabel*>(watched);
            box->removeEventFilter(this);
            box->setPixmap(draw_(box->size(), box->devicePixelRatioF()));
            deleteLater();
        }
        return false;
    }

  private:
    Draw draw_;
};

}  // namespace pannorix
