#pragma once
// The picker's built-in palette: 4 columns by 11 rows of swatches on an 80x200 picture.

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace pannorix {

inline constexpr int palette_columns = 4;
inline constexpr int palette_rows = 11;
inline constexpr int palette_swatch_size = 16;

QRgb palette_swatch_colour(int column, int row);
// The swatch's top-left pixel on the picture.
QPoint palette_swatch_origin(int column, int row);

// White with a grey one-pixel frame, every swatch a plain square of its colour.
QImage palette_picture();

}  // namespace pannorix
