#include "tools/picker/picker_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "picker_pictures_embedded.h"
#include "ui/widgets/svg_picture.h"

namespace pannorix {
namespace {

constexpr int tool_size = 32;

// A cursor whose hotspot, `logical` in the picture's logical pixels, lands on the same
// point whichever unit the window system reads it in.
QCursor cursor_from(const QImage& picture, QPointF logical, HotspotUnit unit) {
    const QPointF hotspot =
        unit == HotspotUnit::device_pixels ? logical * picture.devicePixelRatio() : logical;
    return QCursor(QPixmap::fromImage(picture), qRound(hotspot.x()), qRound(hotspot.y()));
}

QImage blank(int size, qreal pixel_ratio) {
    const int device_size = qRound(size * pixel_ratio);
    QImage image(device_size, device_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixel_ratio);
    return image;
}

// Draws an SVG of the 32x32 drawing space into `image`, its origin moved by `offset`
// and its unit scaled by `scale` (in the image's logical pixels).
void draw_svg(QImage& image, std::string_view svg, QPointF offset = {}, qreal scale = 1) {
    const QSizeF area = QSizeF(tool_size, tool_size) * scale;
    QImage drawing = render_svg(svg, (area * image.devicePixelRatio()).toSize());
    drawing.setDevicePixelRatio(image.devicePixelRatio());
    QPainter painter(&image);
    painter.drawImage(QRectF(offset, area), drawing);
}

QPixmap framed(std::string_view glyph, qreal pixel_ratio) {
    QImage image = blank(tool_size, pixel_ratio);
    draw_svg(image, picker_pictures::tool_frame_svg());
    if (!glyph.empty()) draw_svg(image, glyph);
    return QPixmap::fromImage(image);
}

// A glyph of the tool picture moved so that its working point lands on the hotspot, with
// a white rim that keeps it visible over dark screen content.
QCursor glyph_cursor(std::string_view glyph, QPointF offset, QPoint hotspot, qreal pixel_ratio,
                     HotspotUnit unit) {
    QImage shape = blank(tool_size, pixel_ratio);
    draw_svg(shape, glyph, offset);
    QImage rim = shape;
    {
        QPainter painter(&rim);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, tool_size, tool_size), Qt::white);
    }
    QImage cursor = blank(tool_size, pixel_ratio);
    {
        QPainter painter(&cursor);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) painter.drawImage(QPointF(dx, dy), rim);
        }
        painter.drawImage(QPointF(0, 0), shape);
    }
    return cursor_from(cursor, hotspot, unit);
}

}  // namespace

QPixmap eyedropper_icon(qreal pixel_ratio) {
    return framed(picker_pictures::pipette_svg(), pixel_ratio);
}

QPixmap magnifier_icon(qreal pixel_ratio) {
    return framed(picker_pictures::lens_svg(), pixel_ratio);
}

QPixmap empty_tool_frame(qreal pixel_ratio) { return framed({}, pixel_ratio); }

HotspotUnit platform_hotspot_unit() {
    return QGuiApplication::platformName() == QLatin1String("xcb") ? HotspotUnit::device_pixels
                                                                   : HotspotUnit::logical_pixels;
}

QCursor hand_cursor(qreal pixel_ratio, HotspotUnit unit) {
    if (pixel_ratio < 1.5) {
        QImage image = blank(tool_size, 1);
        draw_svg(image, picker_pictures::hand_cursor_svg());
        return cursor_from(image, QPointF(7, 0), unit);
    }
    // The large hand is drawn 1.5 times as big with its fingertip moved to 15,0 and shown
    // at the size of the small one.
    constexpr int large = 48;
    QImage image = blank(large, 1);
    draw_svg(image, picker_pictures::hand_cursor_svg(), QPointF(15 - 7 * 1.5, 0), 1.5);
    image.setDevicePixelRatio(1.5);
    return cursor_from(image, QPointF(10, 0), unit);
}

QCursor eyedropper_cursor(qreal pixel_ratio, HotspotUnit unit) {
    // The pipette's tip is at 8,24 in its picture.
    return glyph_cursor(picker_pictures::pipette_svg(), QPointF(0, -2), QPoint(8, 22), pixel_ratio,
                        unit);
}

QCursor magnifier_cursor(qreal pixel_ratio, HotspotUnit unit) {
    // The lens is centred on 14,14 in its picture.
    return glyph_cursor(picker_pictures::lens_svg(), QPointF(0, -2), QPoint(14, 12), pixel_ratio,
                        unit);
}

}  // namespace pannorix
