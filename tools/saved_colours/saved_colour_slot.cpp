/*
 * Paints a saved-colour slot and turns mouse releases and keys into its two click signals;
 * setValue changes both what is painted and the tooltip.
 */
#include "tools/saved_colours/saved_colour_slot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tools/picker/colour_swatch.h"
#include "tools/saved_colours/saved_colours.h"

namespace pannorix {

SavedColourSlot::SavedColourSlot(QWidget* parent) : QFrame(parent), value_(free_slot) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setToolTip(QString::fromUtf8("空位"));
    setFocusPolicy(Qt::StrongFocus);
}

void SavedColourSlot::setValue(std::int32_t value) {
    value_ = value;
    // A free slot's tooltip reads 空位; a colour slot shows the colour's name in upper case.
    setToolTip(value == free_slot ? QString::fromUtf8("空位") : colour_of(value).name().toUpper());
    update();
}

void SavedColourSlot::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (value_ == free_slot) {
        // Free: the window's own background crossed by a light hatch, plainly no colour.
        painter.fillRect(inner, palette().color(QPalette::Window));
        painter.fillRect(inner, QBrush(QColor(170, 170, 170), Qt::BDiagPattern));
    } else {
        painter.fillRect(inner, colour_of(value_));
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        // Inset so the dotted focus rectangle stays inside the contents, clear of the frame.
        painter.drawRect(inner.adjusted(2, 2, -3, -3));
    }
    // Ended first so this painter is no longer active when the base class paints the frame over
    // the fill.
    painter.end();
    QFrame::paintEvent(event);
}

void SavedColourSlot::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the slot emits nothing, so dragging off after pressing cancels the click.
    if (rect().contains(event->position().toPoint())) {
        if (event->button() == Qt::LeftButton) emit leftClicked();
        if (event->button() == Qt::RightButton) emit rightClicked();
    }
    QFrame::mouseReleaseEvent(event);
}

void SavedColourSlot::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit leftClicked();
            // Handled keys are not passed on to the base class.
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            emit rightClicked();
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

}  // namespace pannorix
