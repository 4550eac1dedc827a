#pragma once
// One screen's part of a still of the desktop, shown frozen in a borderless full-screen
// window. It turns the pointer and keys into device pixels of the still and leaves the
// rest to the pick.

#include <QImage>
#include <QWidget>
#include <optional>

#include "tools/picker/still_picture.h"

namespace pannorix {

class StillWindow : public QWidget {
    Q_OBJECT
  public:
    // `on_still` is the screen's part of `still`, in the still's device pixels.
    StillWindow(const QImage& still, const CaptureRect& on_still, QScreen* screen,
                const QCursor& cursor);

    // Frames the pixel that the keys point at; none while the pointer shows it.
    void setMarker(std::optional<StillPoint> point);
    const CaptureRect& onStill() const { return on_still_; }

  signals:
    void pointedAt(StillPoint point);
    void clickedAt(StillPoint point);
    void arrowPressed(Arrow arrow, bool coarse);
    void enterPressed();
    void escapePressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    StillPoint pointAt(const QPointF& local) const;
    QRect markerRect(StillPoint point) const;

    QImage still_;
    CaptureRect on_still_;
    std::optional<StillPoint> marker_;
};

}  // namespace pannorix
