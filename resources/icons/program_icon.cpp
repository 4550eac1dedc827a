#include "resources/icons/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "icon_data_embedded.h"

namespace pannorix {
namespace {

QByteArray picture_for(int size) {
    const std::string_view svg =
        size <= 32 ? icon_data::pannorix_small_svg() : icon_data::pannorix_svg();
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

}  // namespace

QImage program_icon_image(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(picture_for(size));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QIcon program_icon() {
    QIcon icon;
    for (const int size : program_icon_sizes) {
        icon.addPixmap(QPixmap::fromImage(program_icon_image(size)));
    }
    return icon;
}

}  // namespace pannorix
