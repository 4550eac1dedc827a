// The magnifier's factor, label, captured rectangle and region text.

#include <gtest/gtest.h>

#include <vector>

#include "base/text/gb18030.h"
#include "tools/picker/zoom_maths.h"

namespace pannorix {
namespace {

// A slider position, its label in UTF-8, and the size captured from the 300x315 view at that
// position's factor.
struct ZoomCase {
    int position;
    const char* label;
    int width, height;  // captured from the 300x315 view
};

TEST(ZoomFactor, LabelsAndCaptureSizes) {
    const std::vector<ZoomCase> cases = {
        {1, "放大倍数:0.1", 2980, 3130}, {5, "放大倍数:0.5", 596, 626},
        {10, "放大倍数:1", 298, 313},    {11, "放大倍数:1", 298, 313},
        {12, "放大倍数:2", 149, 156},    {16, "放大倍数:6", 49, 52},
        {20, "放大倍数:10", 29, 31},     {30, "放大倍数:20", 14, 15},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.position);
        // The expected sizes equal 298 and 313 divided by the factor and truncated. For example,
        // at factor 6, 298/6 = 49.7 gives 49 and 313/6 = 52.2 gives 52.
        const double factor = zoom_factor(c.position);
        EXPECT_EQ(to_utf8(zoom_label_text(factor)), c.label);
        const CaptureRect rect = capture_rect(300, 315, factor, 500, 500);
        EXPECT_EQ(rect.width, c.width);
        EXPECT_EQ(rect.height, c.height);
    }
}

TEST(ZoomFactor, EveryPositionGivesItsLabel) {
    for (int position = 1; position <= 10; ++position) {
        // Positions 1 to 9 read as tenths, and 10 reads as "1" rather than "1.0".
        const std::string expected = position == 10 ? "1" : "0." + std::to_string(position);
        EXPECT_EQ(to_utf8(zoom_label_text(zoom_factor(position))), "放大倍数:" + expected);
    }
    for (int position = 11; position <= 30; ++position) {
        // From 11 up the factor is position minus 10, so positions 10 and 11 both give a factor of
        // 1.
        EXPECT_EQ(zoom_factor(position), position - 10);
    }
}

TEST(CaptureRect, CentresOnThePointerTruncatingTowardZero) {
    // 500 - 49 / 2 = 475.5 -> 475; 326 - 52 / 2 = 300.
    EXPECT_EQ(capture_rect(300, 315, 6, 500, 326), (CaptureRect{475, 300, 49, 52}));
    // 10 - 24.5 = -14.5 -> -14, not -15.
    EXPECT_EQ(capture_rect(300, 315, 6, 10, 10).left, -14);
    // 10 - 52/2 = -16 exactly, so no truncation is involved here.
    EXPECT_EQ(capture_rect(300, 315, 6, 10, 10).top, -16);
    // At factor 20 the rect is 14x15: -3 - 7 = -10, and 0 - 7.5 = -7.5 truncates to -7.
    EXPECT_EQ(capture_rect(300, 315, 20, -3, 0), (CaptureRect{-10, -7, 14, 15}));
}

TEST(RegionInfoText, WritesTheFourNumbers) {
    EXPECT_EQ(to_utf8(region_info_text(475, 300, 49, 52)), "区域信息: X: 475 Y: 300 宽: 49 高: 52");
    // Negative positions keep their sign, and sizes larger than the view print in full.
    EXPECT_EQ(to_utf8(region_info_text(-14, -1, 2980, 3130)),
              "区域信息: X: -14 Y: -1 宽: 2980 高: 3130");
}

}  // namespace
}  // namespace pannorix
