/*
 * Reads the desktop through the platform's screen grab. pixel_at grabs the one logical pixel under
 * a point on the screen holding it and picks a device pixel by the point's fraction; capture grabs
 * the area's overlap with each screen separately. Both go through the virtual grab, so overriding
 * it changes both paths.
 */
#include "tools/picker/desktop_screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>

namespace pannorix {

QImage DesktopScreen::grab(QScreen* screen, const QRect& area) {
    // A screen's grab takes coordinates relative to the screen's own top-left corner.
    const QPoint origin = screen->geometry().topLeft();
    return screen
        ->grabWindow(0, area.x() - origin.x(), area.y() - origin.y(), area.width(), area.height())
        .toImage();
}

QRgb DesktopScreen::pixel_at(const QPointF& global) {
    // Floor rather than truncation, so -0.5 on a screen left of the origin lands in logical pixel
    // -1, not 0.
    const QPoint logical(static_cast<int>(std::floor(global.x())),
                         static_cast<int>(std::floor(global.y())));
    QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen) return qRgb(0, 0, 0);
    const QImage pixels = grab(screen, QRect(logical, QSize(1, 1)));
    if (pixels.isNull()) return qRgb(0, 0, 0);
    // One logical pixel covers ratio x ratio device pixels: take the one under the
    // pointer's fractional position.
    const auto within = [](qreal fraction, int extent) {
        // At ratio 2 the grab is 2x2 and a fraction of 0.7 gives int(1.4) = 1; the clamp keeps the
        // index inside the picture.
        return std::clamp(static_cast<int>(fraction * extent), 0, extent - 1);
    };
    return pixels.pixel(within(global.x() - logical.x(), pixels.width()),
                        within(global.y() - logical.y(), pixels.height()));
}

std::vector<ScreenPiece> DesktopScreen::capture(const QRect& area) {
    std::vector<ScreenPiece> pieces;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect on_screen = area.intersected(screen->geometry());
        if (on_screen.isEmpty()) continue;
        QImage image = grab(screen, on_screen);
        // A failed grab leaves its part out, so the pieces may cover less than the area.
        if (!image.isNull()) pieces.push_back({on_screen, std::move(image)});
    }
    return pieces;
}

}  // namespace pannorix
