#pragma once
// A still picture of the whole desktop in device pixels, as the desktop's screenshot
// service takes it: where each screen lies on it, which pixel a pointer points at, and
// the colour there. The magnifier reads it through capture_rect and region_info_text
// exactly as it reads the live screen, with device pixels for coordinates.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/picker/zoom_maths.h"

namespace pannorix {

struct StillPoint {
    int x = 0;
    int y = 0;

    bool operator==(const StillPoint&) const = default;
};

// Rows of 32-bit pixels 0xAARRGGBB (red in bits 16..23), not owned.
struct StillPixels {
    const std::uint32_t* first = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from the start of one row to the next
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The colour of one pixel; off the picture black, as off every screen.
Rgb still_colour(const StillPixels& still, StillPoint point);

// The part of `area` that lies on a picture of that size (empty when none does).
CaptureRect on_still(const CaptureRect& area, int width, int height);

// Where each screen (its place on the desktop in logical pixels) lies on a still of the
// whole desktop: the desktop's bounding box is scaled to the still's size.
std::vector<CaptureRect> screens_on_still(std::span<const CaptureRect> screens, int still_width,
                                          int still_height);

// The device pixel under a pointer at a logical position within a screen of that logical
// size lying at `on_still`; kept on that screen's part of the still.
StillPoint still_point(const CaptureRect& on_still, int logical_width, int logical_height,
                       double local_x, double local_y);

// The middle pixel of a screen's part of the still: where keys start before any move.
StillPoint middle_of(const CaptureRect& on_still);

// One arrow-key step: one device pixel, ten when coarse; kept on the picture.
enum class Arrow { left, right, up, down };
StillPoint step(StillPoint point, Arrow arrow, bool coarse, int width, int height);

}  // namespace pannorix
