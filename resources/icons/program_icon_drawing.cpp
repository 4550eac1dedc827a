/*
 * Renders the program icon from embedded SVG, using the simpler picture at 32 pixels and below.
 */
#include "resources/icons/program_icon_drawing.h"

#include "icon_data_embedded.h"
#include "ui/widgets/svg_picture.h"

namespace pannorix {

QImage draw_program_icon(int size) {
    const std::string_view picture =
        size <= 32 ? icon_data::pannorix_small_svg() : icon_data::pannorix_svg();
    return render_svg(picture, QSize(size, size));
}

}  // namespace pannorix
