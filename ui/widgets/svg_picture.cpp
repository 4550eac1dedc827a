/*
 * Feeds SVG text, wrapped without a copy, to Qt's svg image reader for the drawing's size or an
 * image scaled to a given size.
 */
#include "ui/widgets/svg_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace pannorix {
namespace {

QByteArray bytes(std::string_view svg) {
    return QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size()));
}

}  // namespace

QSize svg_size(std::string_view svg) {
    QByteArray data = bytes(svg);
    QBuffer buffer(&data);
    return QImageReader(&buffer, "svg").size();
}

QImage render_svg(std::string_view svg, QSize size) {
    QByteArray data = bytes(svg);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    QImage image = reader.read();
    // Converted so that every drawing comes back in one premultiplied format.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace pannorix
