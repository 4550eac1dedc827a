#include "tools/picker/magnifier_view.h"

#include <QPainter>

namespace pannorix {

MagnifierView::MagnifierView(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // The view paints every one of its pixels: the window need not paint beneath it
    // first, on every move of the magnifier.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MagnifierView::showNaturalSize(const QPixmap& picture) {
    stretching_ = false;
    natural_ = picture;
    pieces_.clear();
    update();
}

void MagnifierView::clearForStretching() {
    stretching_ = true;
    natural_ = {};
    pieces_.clear();
    area_ = {};
    update();
}

void MagnifierView::showArea(const QRect& area, std::vector<ScreenPiece> pieces) {
    stretching_ = true;
    natural_ = {};
    area_ = area;
    pieces_ = std::move(pieces);
    update();
}

void MagnifierView::restore(Shown shown) {
    stretching_ = shown.stretching;
    natural_ = std::move(shown.natural);
    area_ = shown.area;
    pieces_ = std::move(shown.pieces);
    update();
}

void MagnifierView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.fillRect(inner, QColor(248, 246, 246));
    if (!natural_.isNull()) {
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), natural_);
    } else if (area_.isValid()) {
        painter.fillRect(inner, Qt::black);
        const qreal scale_x = qreal(inner.width()) / area_.width();
        const qreal scale_y = qreal(inner.height()) / area_.height();
        // Enlarged pixels stay sharp blocks, so a designer sees each one; a reduced view
        // is smoothed so that it stays readable.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_x < 1);
        for (const ScreenPiece& piece : pieces_) {
            const QRectF target(inner.x() + (piece.area.x() - area_.x()) * scale_x,
                                inner.y() + (piece.area.y() - area_.y()) * scale_y,
                                piece.area.width() * scale_x, piece.area.height() * scale_y);
            painter.drawImage(target, piece.image, QRectF(piece.image.rect()));
        }
    }
    painter.end();
    QFrame::paintEvent(event);
}

}  // namespace pannorix
