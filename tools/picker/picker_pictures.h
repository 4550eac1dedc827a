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

// How the window system reads a cursor's hotspot. Qt 6 hands the hotspot on as it was
// given: X11 takes it in the picture's device pixels, Wayland in the cursor surface's
// logical pixels (the picture's size divided by its pixel ratio).
enum class HotspotUnit { device_pixels, logical_pixels };
HotspotUnit platform_hotspot_unit();

// Sizes and hotspots below are in logical pixels; the pictures are drawn at the pixel
// ratio, and the hotspot is given in the unit the window system reads.
// The pointing hand over the tools and the palette: 32x32 with the fingertip at 7,0, or
// on screens with a pixel ratio of 1.5 or more drawn 1.5 times as big (48x48 device
// pixels at ratio 1.5) with the fingertip at 15,0 in device pixels.
QCursor hand_cursor(qreal pixel_ratio, HotspotUnit unit = platform_hotspot_unit());
// 32x32, hotspot 8,22: the tip of the pipette.
QCursor eyedropper_cursor(qreal pixel_ratio, HotspotUnit unit = platform_hotspot_unit());
// 32x32, hotspot 14,12: the centre of the lens.
QCursor magnifier_cursor(qreal pixel_ratio, HotspotUnit unit = platform_hotspot_unit());

}  // namespace pannorix
