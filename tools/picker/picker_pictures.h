#pragma once
// The colour picker's own pictures and cursors, drawn for the screen's pixel ratio.

#include <QCursor>
#include <QPixmap>

namespace pannorix {

// 32x32 tool pictures: the pipette or the magnifying glass in a light frame, and the
// frame alone, shown while its tool is being dragged.
QPixmap eyedropper_icon(qreal pixel_ratio);
QPixmap magnifier_icon(qreal pixel_ratio);
QPixmap empty_tool_frame(qreal pixel_ratio);

// The pointing hand over the tools and the palette: 32x32 with the fingertip at 7,0, or
// 48x48 with the fingertip at 15,0 on screens with a pixel ratio of 1.5 or more.
QCursor hand_cursor(qreal pixel_ratio);
// 32x32, hotspot 8,22: the tip of the pipette.
QCursor eyedropper_cursor(qreal pixel_ratio);
// 32x32, hotspot 14,12: the centre of the lens.
QCursor magnifier_cursor(qreal pixel_ratio);

}  // namespace pannorix
