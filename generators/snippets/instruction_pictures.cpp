#include "generators/snippets/instruction_pictures.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <string_view>

#include "snippet_pictures_embedded.h"

namespace pannorix {
namespace {

QPixmap render(std::string_view svg) {
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QPixmap picture(renderer.defaultSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace

QPixmap style_management_picture() { return render(snippet_pictures::style_management_svg()); }
QPixmap page_settings_picture() { return render(snippet_pictures::page_settings_svg()); }
QPixmap navigation_settings_picture() {
    return render(snippet_pictures::navigation_settings_svg());
}

}  // namespace pannorix
