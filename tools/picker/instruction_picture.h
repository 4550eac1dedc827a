#pragma once
// The 291x114 how-to picture the magnifier's view shows until the magnifier is first used.

#include <QPixmap>

namespace pannorix {

QPixmap instruction_picture(qreal pixel_ratio);

}  // namespace pannorix
