#pragma once
// Draws the program's SVG drawings through Qt's SVG image plugin, which is loaded the
// first time a drawing is needed instead of with the program.

#include <QImage>
#include <QSize>
#include <string_view>

namespace pannorix {

// The drawing's own size, from its width and height (or view box).
QSize svg_size(std::string_view svg);

// The drawing stretched over an image of `size` device pixels, on a transparent ground.
QImage render_svg(std::string_view svg, QSize size);

}  // namespace pannorix
