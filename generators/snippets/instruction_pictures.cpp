/*
 * Renders each embedded SVG drawing into a pixmap of the drawing's own size, for the
 * fixed-background window's picture boxes.
 */
#include "generators/snippets/instruction_pictures.h"

#include <QByteArray>
#include <QPainter>
#include <string_view>

#include "snippet_pictures_embedded.h"
#include "ui/widgets/svg_picture.h"

namespace pannorix {
namespace {

QPixmap render(std::string_view svg) {
    const QSize size = svg_size(svg);
    QPixmap picture(size);
    // A new QPixmap holds undefined pixels, so it is filled white before the drawing is painted
    // over it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), render_svg(svg, size));
    return picture;
}

}  // namespace

QPixmap style_management_picture() { return render(snippet_pictures::style_management_svg()); }
QPixmap page_settings_picture() { return render(snippet_pictures::page_settings_svg()); }
QPixmap navigation_settings_picture() {
    return render(snippet_pictures::navigation_settings_svg());
}

}  // namespace pannorix
