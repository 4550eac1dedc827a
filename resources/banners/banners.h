#pragma once
// The banner pictures of the link controls: the author's shop, the product, the forum
// and the friends' shops, drawn at each picture box's size.

#include <QPixmap>

class QWidget;

namespace pannorix {

// The banner of the named picture box, drawn for the given size and pixel ratio; a
// null pixmap for a control that has no banner.
QPixmap banner_picture(const QString& control, QSize size, qreal device_pixel_ratio);

// Puts its banner into every picture box of the main window that has one.
void show_banners(QWidget& main_window);

}  // namespace pannorix
