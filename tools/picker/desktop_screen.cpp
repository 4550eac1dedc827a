#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>

#include "tools/picker/screen_source.h"

namespace pannorix {
namespace {

// A screen's grab takes coordinates relative to the screen's own top-left corner.
QImage grab(QScreen* screen, const QRect& global_area) {
    const QPoint origin = screen->geometry().topLeft();
    return screen
        ->grabWindow(0, global_area.x() - origin.x(), global_area.y() - origin.y(),
                     global_area.width(), global_area.height())
        .toImage();
}

class DesktopScreen : public ScreenSource {
  public:
    QRgb pixel_at(const QPointF& global) override {
        const QPoint logical(static_cast<int>(std::floor(global.x())),
                             static_cast<int>(std::floor(global.y())));
        QScreen* screen = QGuiApplication::screenAt(logical);
        if (!screen) return qRgb(0, 0, 0);
        const QImage pixels = grab(screen, QRect(logical, QSize(1, 1)));
        if (pixels.isNull()) return qRgb(0, 0, 0);
        // One logical pixel covers ratio x ratio device pixels: take the one under the
        // pointer's fractional position.
        const auto within = [](qreal fraction, int extent) {
            return std::clamp(static_cast<int>(fraction * extent), 0, extent - 1);
        };
        return pixels.pixel(within(global.x() - logical.x(), pixels.width()),
                            within(global.y() - logical.y(), pixels.height()));
    }

    std::vector<ScreenPiece> capture(const QRect& area) override {
        std::vector<ScreenPiece> pieces;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect on_screen = area.intersected(screen->geometry());
            if (on_screen.isEmpty()) continue;
            QImage image = grab(screen, on_screen);
            if (!image.isNull()) pieces.push_back({on_screen, std::move(image)});
        }
        return pieces;
    }
};

}  // namespace

ScreenSource& desktop_screen() {
    static DesktopScreen screen;
    return screen;
}

}  // namespace pannorix
