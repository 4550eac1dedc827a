#pragma once
// The desktop's screens as a ScreenSource: an area is read screen by screen, each part
// in that screen's device pixels. How one screen's part is read is open to a faster
// reader for one kind of display.

#include <QImage>
#include <QRect>

#include "tools/picker/screen_source.h"

class QScreen;

namespace pannorix {

class DesktopScreen : public ScreenSource {
  public:
    QRgb pixel_at(const QPointF& global) override;
    std::vector<ScreenPiece> capture(const QRect& area) override;

  protected:
    // `area` (global logical coordinates) lies on `screen`; the picture is in device
    // pixels. Here through the platform's screen grab.
    virtual QImage grab(QScreen* screen, const QRect& area);
};

}  // namespace pannorix
