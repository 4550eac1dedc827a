#pragma once
// The magnifier's arithmetic: slider position to factor, and the screen rectangle that
// the view shows at that factor around the pointer.

#include <string>

namespace pannorix {

// Positions 11..30 enlarge by 1..20; positions 1..10 reduce to 0.1..1.
double zoom_factor(int position);

// "放大倍数:" and the factor as "%.13g" (program text).
std::string zoom_label_text(double factor);

struct CaptureRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CaptureRect&) const = default;
};

// The rectangle whose content, stretched over the view's inner area (view size less a
// one-pixel border on each side), shows the screen at `factor` centred on the pointer.
// Every division is truncated toward zero, also for negative coordinates. factor > 0.
CaptureRect capture_rect(int view_width, int view_height, double factor, int mouse_x, int mouse_y);

// "区域信息: X: <left> Y: <top> 宽: <width> 高: <height>" (program text).
std::string region_info_text(int left, int top, int width, int height);

}  // namespace pannorix
