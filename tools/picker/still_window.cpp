/*
 * Shows one screen's part of the still, scaled to fill a frameless window on that screen. Pointer
 * positions become still pixels through still_point with the window's logical size. Arrows, Enter
 * and Escape become signals, and the pick decides what each one does. setMarker() repaints only
 * the old and new frames around a key-chosen pixel.
 */
#include "tools/picker/still_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace pannorix {

StillWindow::StillWindow(const QImage& still, const CaptureRect& on_still, QScreen* screen,
                         const QCursor& cursor)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), still_(still), on_still_(on_still) {
    // The pick owns each window through a unique_ptr, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // paintEvent fills the whole window with the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Pannorix"));
    setAccessibleName(QString::fromUtf8("屏幕静帧"));
    // Without tracking, moves would only be reported while a button is held.
    setMouseTracking(true);
    // StrongFocus lets the window take focus and so receive the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(cursor);
    // Set on the screen before the geometry, so the window is placed on that screen and sized to
    // its logical size.
    setScreen(screen);
    setGeometry(screen->geometry());
}

void StillWindow::setMarker(std::optional<StillPoint> point) {
    // Only the old and new frame areas are repainted.
    if (marker_) update(markerRect(*marker_));
    marker_ = point;
    if (marker_) update(markerRect(*marker_));
}

StillPoint StillWindow::pointAt(const QPointF& local) const {
    return still_point(on_still_, width(), height(), local.x(), local.y());
}

// A frame a few pixels wide around the pixel, in window coordinates.
QRect StillWindow::markerRect(StillPoint point) const {
    // Logical pixels per device pixel. For example, a 1920-wide window over a 3840-wide part gives
    // 0.5, so a pixel 100 right of the part's left centres at int(100.5 × 0.5) = 50.
    const double scale_x = double(width()) / std::max(1, on_still_.width);
    const double scale_y = double(height()) / std::max(1, on_still_.height);
    const QPoint centre(int((point.x - on_still_.left + 0.5) * scale_x),
                        int((point.y - on_still_.top + 0.5) * scale_y));
    return QRect(centre - QPoint(8, 8), QSize(17, 17));
}

void StillWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The part's device pixels are stretched over the window's whole logical rect.
    painter.drawImage(QRectF(rect()), still_,
                      QRectF(on_still_.left, on_still_.top, on_still_.width, on_still_.height));
    // The frame is drawn only when the repainted area touches it.
    if (marker_ && event->rect().intersects(markerRect(*marker_))) {
        // Black and white, so the frame shows on any colour; the pixel itself stays clear.
        const QRect frame = markerRect(*marker_).adjusted(0, 0, -1, -1);
        painter.setPen(Qt::black);
        painter.drawRect(frame);
        painter.setPen(Qt::white);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::black);
        painter.drawRect(frame.adjusted(2, 2, -2, -2));
    }
}

// Entering reports a position at once, before any move.
void StillWindow::enterEvent(QEnterEvent* event) { emit pointedAt(pointAt(event->position())); }

void StillWindow::mouseMoveEvent(QMouseEvent* event) { emit pointedAt(pointAt(event->position())); }

// The press is only accepted; the pick happens on release.
void StillWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void StillWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clickedAt(pointAt(event->position()));
}

void StillWindow::keyPressEvent(QKeyEvent* event) {
    // Shift asks for coarse steps of ten pixels.
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            emit arrowPressed(Arrow::left, coarse);
            break;
        case Qt::Key_Right:
            emit arrowPressed(Arrow::right, coarse);
            break;
        case Qt::Key_Up:
            emit arrowPressed(Arrow::up, coarse);
            break;
        case Qt::Key_Down:
            emit arrowPressed(Arrow::down, coarse);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterPressed();
            break;
        case Qt::Key_Escape:
            emit escapePressed();
            break;
        default:
            // Other keys go to QWidget and return here, skipping the accept below.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace pannorix
