/*
 * Presents a desktop still through the ScreenSource interface. The picture is converted once to
 * RGB32, so pixels() can expose its rows to still_colour, while capture() cuts copies of areas
 * from it.
 */
#include "tools/picker/still_screen.h"

#include <cmath>

namespace pannorix {

StillScreen::StillScreen(const QImage& picture)
    : picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

StillPixels StillScreen::pixels() const {
    return {reinterpret_cast<const std::uint32_t*>(picture_.constBits()), picture_.width(),
            picture_.height(), int(picture_.bytesPerLine() / 4)};
}

QRgb StillScreen::pixel_at(const QPointF& device) {
    // Flooring, not truncating, sends -0.5 to -1, which is off the picture and black, instead of
    // to pixel 0.
    const Rgb rgb =
        still_colour(pixels(), {int(std::floor(device.x())), int(std::floor(device.y()))});
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

std::vector<ScreenPiece> StillScreen::capture(const QRect& area) {
    const CaptureRect part = on_still({area.x(), area.y(), area.width(), area.height()},
                                      picture_.width(), picture_.height());
    // An area wholly off the still yields no pieces.
    if (part.width <= 0 || part.height <= 0) return {};
    const QRect rect(part.left, part.top, part.width, part.height);
    return {{rect, picture_.copy(rect)}};
}

}  // namespace pannorix
