/*
 * Makes the label that shows the palette picture a keyboard control by filtering its events. Focus
 * in and out redraw the picture with or without a frame around the marked swatch, arrow keys move
 * the mark, and Space or Enter emits picked with the marked swatch's colour. The mark starts at
 * the top-left swatch and stays where it was across focus changes.
 */
#include "tools/picker/palette_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "tools/picker/palette_picture.h"

namespace pannorix {

// Parented to the label, so the filter goes when the label does.
PaletteKeys::PaletteKeys(QLabel* palette) : QObject(palette), palette_(palette) {
    palette_->setFocusPolicy(Qt::StrongFocus);
    palette_->installEventFilter(this);
}

bool PaletteKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != palette_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            show_picture(true);
            // Focus events return false so the label still handles them; keys handled here return
            // true so they go no further.
            return false;
        case QEvent::FocusOut:
            show_picture(false);
            return false;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Left:
                    move_by(-1, 0);
                    return true;
                case Qt::Key_Right:
                    move_by(1, 0);
                    return true;
                case Qt::Key_Up:
                    move_by(0, -1);
                    return true;
                case Qt::Key_Down:
                    move_by(0, 1);
                    return true;
                case Qt::Key_Space:
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    emit picked(palette_swatch_colour(column_, row_));
                    return true;
                // Other keys, Tab among them, pass on, so focus can still leave the palette.
                default:
                    return false;
            }
        default:
            return false;
    }
}

void PaletteKeys::move_by(int columns, int rows) {
    // Clamped, not wrapped: Left in column 0 keeps column 0 and still redraws.
    column_ = std::clamp(column_ + columns, 0, palette_columns - 1);
    row_ = std::clamp(row_ + rows, 0, palette_rows - 1);
    show_picture(true);
}

void PaletteKeys::show_picture(bool marked) {
    QImage picture = palette_picture();
    if (marked) {
        // Black and white together stand out on any swatch.
        QPainter painter(&picture);
        const QRect swatch(palette_swatch_origin(column_, row_),
                           QSize(palette_swatch_size, palette_swatch_size));
        painter.setPen(Qt::black);
        // The two frames are offset by one pixel from each other, so both colours show side by
        // side whatever the swatch's colour.
        painter.drawRect(swatch.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::white);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    palette_->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace pannorix
