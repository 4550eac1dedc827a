#pragma once
// A still of the desktop read as a screen: coordinates are the still's device pixels, so
// the picker's eyedropper and magnifier read it exactly as they read the live screen.

#include <QImage>

#include "tools/picker/screen_source.h"
#include "tools/picker/still_picture.h"

namespace pannorix {

class StillScreen : public ScreenSource {
  public:
    explicit StillScreen(const QImage& picture);

    QRgb pixel_at(const QPointF& device) override;
    std::vector<ScreenPiece> capture(const QRect& area) override;

    const QImage& picture() const { return picture_; }
    StillPixels pixels() const;

  private:
    QImage picture_;  // RGB32
};

}  // namespace pannorix
