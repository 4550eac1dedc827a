#pragma once
// Screen reading, a capability interface beside Platform (base/platform/platform.h):
// where the picker reads the screen, the desktop's screens or a picture in tests. It
// stands apart because only the picker needs it and it deals in Qt pictures.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <vector>

namespace pannorix {

// Part of a captured area that lies on one screen: its place in global logical
// coordinates and its content in that screen's device pixels.
struct ScreenPiece {
    QRect area;
    QImage image;
};

class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    // The colour of the device pixel under a pointer at `global` (logical coordinates;
    // on a screen with a pixel ratio above 1 a fraction, where the platform reports
    // one, chooses among the device pixels of that logical pixel). Off every screen:
    // black.
    virtual QRgb pixel_at(const QPointF& global) = 0;
    // The parts of `area` that lie on a screen; the rest is not read at all.
    virtual std::vector<ScreenPiece> capture(const QRect& area) = 0;
};

// The screens of the desktop the program runs on.
ScreenSource& desktop_screen();

}  // namespace pannorix
