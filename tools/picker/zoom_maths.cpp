/*
 * Converts the magnifier's slider position to a zoom factor and formats it as a label. It also
 * derives the screen rectangle to capture around the pointer, and region_info_text formats any
 * rectangle the same way.
 */
#include "tools/picker/zoom_maths.h"

#include <cstdio>

#include "base/text/gb18030.h"

namespace pannorix {

double zoom_factor(int position) {
    const double offset = position - 10.0;
    // For example, 11 gives 1 and 30 gives 20. Position 10 and below fall through, so 5 gives 1 -
    // 0.5 = 0.5.
    if (offset - 1 >= -1e-7) return offset;
    // Kept in this form rather than position / 10: the label text relies on its rounding.
    return 1 - offset / -10.0;
}

std::string zoom_label_text(double factor) {
    char number[32];
    std::snprintf(number, sizeof number, "%.13g", factor);
    return from_utf8("放大倍数:") + number;
}

CaptureRect capture_rect(int view_width, int view_height, double factor, int mouse_x, int mouse_y) {
    // A view 202 wide at factor 2 gives width 100, so left is mouse_x - 50.
    const int width = static_cast<int>((view_width - 2) / factor);
    const int height = static_cast<int>((view_height - 2) / factor);
    return {
        .left = static_cast<int>(mouse_x - width / 2.0),
        .top = static_cast<int>(mouse_y - height / 2.0),
        .width = width,
        .height = height,
    };
}

std::string region_info_text(int left, int top, int width, int height) {
    return from_utf8("区域信息: X: ") + std::to_string(left) + " Y: " + std::to_string(top) +
           from_utf8(" 宽: ") + std::to_string(width) + from_utf8(" 高: ") + std::to_string(height);
}

}  // namespace pannorix
