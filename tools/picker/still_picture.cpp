/*
 * Plain integer geometry behind the still pick. It scales the desktop's logical screen rectangles
 * onto the still's device pixels, turns a pointer position inside one screen into a still pixel,
 * clamps areas and key steps to the picture, and reads a pixel's colour from unowned 32-bit rows.
 */
#include "tools/picker/still_picture.h"

#include <algorithm>
#include <cmath>

namespace pannorix {

Rgb still_colour(const StillPixels& still, StillPoint point) {
    // Any point off the picture answers {}, which is black.
    if (point.x < 0 || point.y < 0 || point.x >= still.width || point.y >= still.height) return {};
    const std::uint32_t pixel =
        still.first[static_cast<std::ptrdiff_t>(point.y) * still.stride + point.x];
    // The top byte (alpha) is dropped; only the red, green and blue bytes are read.
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

CaptureRect on_still(const CaptureRect& area, int width, int height) {
    const int left = std::clamp(area.left, 0, width);
    const int top = std::clamp(area.top, 0, height);
    // right is clamped to at least left, so width never goes negative. For example, area
    // {-10,5,30,20} on a 100x100 picture gives {0,5,20,20}.
    const int right = std::clamp(area.left + area.width, left, width);
    const int bottom = std::clamp(area.top + area.height, top, height);
    return {left, top, right - left, bottom - top};
}

std::vector<CaptureRect> screens_on_still(std::span<const CaptureRect> screens, int still_width,
                                          int still_height) {
    // No screens gives no parts.
    if (screens.empty()) return {};
    int left = screens.front().left, top = screens.front().top;
    int right = left + screens.front().width, bottom = top + screens.front().height;
    for (const CaptureRect& s : screens) {
        left = std::min(left, s.left);
        top = std::min(top, s.top);
        right = std::max(right, s.left + s.width);
        bottom = std::max(bottom, s.top + s.height);
    }
    // max(1, …) keeps a zero-sized desktop from dividing by zero.
    const double scale_x = double(still_width) / std::max(1, right - left);
    const double scale_y = double(still_height) / std::max(1, bottom - top);
    // Edges are rounded, not sizes, so that side-by-side screens meet without a gap.
    const auto x = [&](int logical) { return int(std::lround((logical - left) * scale_x)); };
    const auto y = [&](int logical) { return int(std::lround((logical - top) * scale_y)); };
    std::vector<CaptureRect> parts;
    for (const CaptureRect& s : screens) {
        parts.push_back(
            {x(s.left), y(s.top), x(s.left + s.width) - x(s.left), y(s.top + s.height) - y(s.top)});
    }
    return parts;
}

StillPoint still_point(const CaptureRect& on_still, int logical_width, int logical_height,
                       double local_x, double local_y) {
    const auto device = [](double local, int logical, int device_size) {
        // Floors local times device over logical. For example, logical 1920 and device 3840 map
        // local 100.7 to 201, and local 1920 would give 3840, which the clamp brings to 3839.
        const int pixel = int(std::floor(local * device_size / std::max(1, logical)));
        // max(0, size-1) keeps the clamp range valid when the part is empty.
        return std::clamp(pixel, 0, std::max(0, device_size - 1));
    };
    return {on_still.left + device(local_x, logical_width, on_still.width),
            on_still.top + device(local_y, logical_height, on_still.height)};
}

StillPoint middle_of(const CaptureRect& on_still) {
    // Integer halves; a part at left 1920 and 1920 wide gives x 2880.
    return {on_still.left + on_still.width / 2, on_still.top + on_still.height / 2};
}

StillPoint step(StillPoint point, Arrow arrow, bool coarse, int width, int height) {
    const int distance = coarse ? 10 : 1;
    switch (arrow) {
        case Arrow::left:
            point.x -= distance;
            break;
        case Arrow::right:
            point.x += distance;
            break;
        case Arrow::up:
            point.y -= distance;
            break;
        case Arrow::down:
            point.y += distance;
            break;
    }
    // The clamp is to the whole picture, so an arrow step can cross between screens' parts but
    // never leaves the still.
    return {std::clamp(point.x, 0, std::max(0, width - 1)),
            std::clamp(point.y, 0, std::max(0, height - 1))};
}

}  // namespace pannorix
