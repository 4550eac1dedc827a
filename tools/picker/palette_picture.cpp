/*
 * Draws the built-in palette and answers where each swatch sits and what colour it has, from one
 * table indexed by row, then column. palette_picture places every swatch at palette_swatch_origin,
 * so a mark drawn at the same origin lines up with its swatch.
 */
#include "tools/picker/palette_picture.h"

#include <QPainter>

namespace pannorix {
namespace {

constexpr QRgb swatches[palette_rows][palette_columns] = {
    {0x9900FF, 0x990000, 0x0000FF, 0x000000}, {0x9966FF, 0x996600, 0x0066FF, 0x006600},
    {0x99CCFF, 0x99CC00, 0x0099FF, 0x009900}, {0x99FFFF, 0x99FF00, 0x00FFFF, 0x00FF00},
    {0xCC00FF, 0xCC0000, 0x3300FF, 0x330000}, {0xCC66FF, 0xCC3300, 0x3366FF, 0x336600},
    {0xCCCCFF, 0xCCCC00, 0x33CCFF, 0x33CC00}, {0xCCFFFF, 0xCCFF00, 0x33FFFF, 0x33FF00},
    {0xFF00FF, 0xFF0000, 0x6600FF, 0x660000}, {0xFF66FF, 0xFF9900, 0x6666FF, 0x66CC00},
    {0xFFCCFF, 0xFFFF00, 0x66FFFF, 0x66FF00},
};

}  // namespace

// The table holds no alpha; the OR makes each colour opaque. Callers keep column below
// palette_columns and row below palette_rows.
QRgb palette_swatch_colour(int column, int row) { return 0xFF000000 | swatches[row][column]; }

QPoint palette_swatch_origin(int column, int row) {
    // Swatches step by their size plus a one-pixel gap: column 3, row 10 starts at 6 + 17 * 3 =
    // 57, 7 + 17 * 10 = 177.
    return {6 + (palette_swatch_size + 1) * column, 7 + (palette_swatch_size + 1) * row};
}

QImage palette_picture() {
    QImage picture(80, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(204, 204, 204));
    // The grey frame runs along the picture's outermost pixels.
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    for (int row = 0; row < palette_rows; ++row) {
        for (int column = 0; column < palette_columns; ++column) {
            painter.fillRect(QRect(palette_swatch_origin(column, row),
                                   QSize(palette_swatch_size, palette_swatch_size)),
                             QColor::fromRgb(palette_swatch_colour(column, row)));
        }
    }
    return picture;
}

}  // namespace pannorix
