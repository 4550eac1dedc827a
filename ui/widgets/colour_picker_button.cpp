/*
 * A tool button that paints its colour as a framed swatch and opens the colour dialog on click;
 * setColour repaints, updates the tooltip and signals only on a real change.
 */
#include "ui/widgets/colour_picker_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace pannorix {

ColourPickerButton::ColourPickerButton(QWidget* parent) : QToolButton(parent) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &ColourPickerButton::choose);
}

int ColourPickerButton::colourValue() const {
    // Packs the channels one byte each, red lowest: red 255, green 128, blue 0 gives 255 + 32768 =
    // 33023.
    return colour_.red() + 256 * colour_.green() + 65536 * colour_.blue();
}

void ColourPickerButton::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    setToolTip(colour.name());
    update();
    emit colourChanged(colour);
}

void ColourPickerButton::choose() {
    const QColor chosen = QColorDialog::getColor(colour_, window());
    // A cancelled dialog returns an invalid colour, which keeps the old one.
    if (chosen.isValid()) setColour(chosen);
}

void ColourPickerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect swatch = rect().adjusted(4, 4, -5, -5);
    painter.fillRect(swatch, colour_);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(swatch);
}

}  // namespace pannorix
