#pragma once
// A screen for the colour picker's tests: a 1280x1024 picture whose every pixel has its
// own colour, so a test can tell exactly which pixel was read or captured.

#include <QPainter>
#include <QWidget>

#include "tools/picker/screen_source.h"

namespace pannorix::testing {

class FakeScreen : public ScreenSource {
  public:
    static constexpr QRect bounds{0, 0, 1280, 1024};

    static QRgb colour_at(int x, int y) {
        return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
    }

    FakeScreen() : picture_(bounds.size(), QImage::Format_RGB32) {
        for (int y = 0; y < bounds.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < bounds.width(); ++x) line[x] = colour_at(x, y);
        }
    }

    // Puts a window's own picture on the screen where the window stands.
    void show_window(QWidget* window) {
        QPainter painter(&picture_);
        painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)), window->grab());
    }

    QRgb pixel_at(const QPointF& global) override {
        const QPoint pixel(qFloor(global.x()), qFloor(global.y()));
        return bounds.contains(pixel) ? picture_.pixel(pixel) : qRgb(0, 0, 0);
    }

    std::vector<ScreenPiece> capture(const QRect& area) override {
        ++captures;
        const QRect on_screen = area.intersected(bounds);
        if (on_screen.isEmpty()) return {};
        return {{on_screen, picture_.copy(on_screen)}};
    }

    int captures = 0;

  private:
    QImage picture_;
};

}  // namespace pannorix::testing
