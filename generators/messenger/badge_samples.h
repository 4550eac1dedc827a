#pragma once
// The sample pictures of the three badge styles: for each style a strip showing how the
// badge looks for an online account, an offline account and an account online by
// mobile phone, each with its caption.

#include <QPixmap>
#include <QSize>

namespace pannorix {

// style is 1, 2 or 3; the picture fills size, drawn sharp for the screen's pixel ratio.
QPixmap badge_sample(int style, QSize size, qreal pixel_ratio = 1);

}  // namespace pannorix
