/*
 * Unpacks colour values stored as red + 256*green + 65536*blue into a QColor and fills the whole
 * swatch with it.
 */
#include "tools/picker/colour_swatch.h"

#include <QPainter>

namespace pannorix {

QColor colour_of(std::int32_t colour_value) {
    return QColor(colour_value & 0xFF, (colour_value >> 8) & 0xFF, (colour_value >> 16) & 0xFF);
}

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::setColourValue(std::int32_t colour) {
    // Setting the same value returns early, with no tooltip change and no repaint.
    if (colour == colour_) return;
    colour_ = colour;
    setToolTip(colour_of(colour).name().toUpper());
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_of(colour_));
}

}  // namespace pannorix
