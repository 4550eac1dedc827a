// Picking from a still of the desktop: screens placed on the picture, the pointer and the
// arrow keys turned into device pixels, and the colour and magnifier area read there.

#include <gtest/gtest.h>

#include <vector>

#include "base/text/gb18030.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/still_picture.h"

namespace pannorix {
namespace {

// A picture whose every pixel tells where it lies: red = x, green = y, blue = 7. Rows
// are padded, as an image's rows may be.
struct TestStill {
    int width, height, stride;
    std::vector<std::uint32_t> pixels;

    TestStill(int w, int h) : width(w), height(h), stride(w + 3), pixels(stride * h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pixels[y * stride + x] = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | 7;
            }
        }
    }
    StillPixels view() const { return {pixels.data(), width, height, stride}; }
};

TEST(StillPicture, ReadsThePixelAndBlackOffThePicture) {
    const TestStill still(40, 30);
    EXPECT_EQ(still_colour(still.view(), {12, 29}), (Rgb{12, 29, 7}));
    EXPECT_EQ(still_colour(still.view(), {39, 0}), (Rgb{39, 0, 7}));
    for (StillPoint off : {StillPoint{-1, 0}, StillPoint{40, 0}, StillPoint{0, 30}}) {
        EXPECT_EQ(still_colour(still.view(), off), (Rgb{0, 0, 0}));
    }
}

TEST(StillPicture, PlacesScreensOnTheStill) {
    struct Case {
        const char* what;
        std::vector<CaptureRect> screens;
        int width, height;
        std::vector<CaptureRect> expected;
    };
    const std::vector<Case> cases = {
        {"one screen at ratio 1", {{0, 0, 1280, 1024}}, 1280, 1024, {{0, 0, 1280, 1024}}},
        {"one screen at ratio 2", {{0, 0, 640, 512}}, 1280, 1024, {{0, 0, 1280, 1024}}},
        {"two screens side by side, one left of the origin",
         {{0, 0, 1000, 800}, {-1000, 200, 1000, 600}},
         2000,
         800,
         {{1000, 0, 1000, 800}, {0, 200, 1000, 600}}},
        {"ratio 1.5: edges meet without a gap",
         {{0, 0, 853, 480}, {853, 0, 427, 480}},
         1920,
         720,
         {{0, 0, 1280, 720}, {1280, 0, 640, 720}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(screens_on_still(c.screens, c.width, c.height), c.expected);
    }
    EXPECT_TRUE(screens_on_still({}, 100, 100).empty());
}

TEST(StillPicture, PointerFallsOnTheDevicePixelUnderIt) {
    const CaptureRect at_ratio_2{100, 0, 1280, 1024};  // a 640x512 screen
    EXPECT_EQ(still_point(at_ratio_2, 640, 512, 0, 0), (StillPoint{100, 0}));
    EXPECT_EQ(still_point(at_ratio_2, 640, 512, 10.25, 3.5), (StillPoint{120, 7}));
    EXPECT_EQ(still_point(at_ratio_2, 640, 512, 10.5, 3.75), (StillPoint{121, 7}));
    // At the edge or beyond (a pointer that left the window) it stays on the screen.
    EXPECT_EQ(still_point(at_ratio_2, 640, 512, 640, 512), (StillPoint{1379, 1023}));
    EXPECT_EQ(still_point(at_ratio_2, 640, 512, -5, -1), (StillPoint{100, 0}));
    EXPECT_EQ(middle_of(at_ratio_2), (StillPoint{740, 512}));
}

TEST(StillPicture, ArrowsStepOneOrTenPixelsAndStayOnThePicture) {
    struct Case {
        StillPoint from;
        Arrow arrow;
        bool coarse;
        StillPoint to;
    };
    const std::vector<Case> cases = {
        {{50, 50}, Arrow::left, false, {49, 50}}, {{50, 50}, Arrow::right, false, {51, 50}},
        {{50, 50}, Arrow::up, false, {50, 49}},   {{50, 50}, Arrow::down, false, {50, 51}},
        {{50, 50}, Arrow::left, true, {40, 50}},  {{50, 50}, Arrow::down, true, {50, 60}},
        {{4, 0}, Arrow::left, true, {0, 0}},      {{0, 0}, Arrow::up, false, {0, 0}},
        {{95, 75}, Arrow::right, true, {99, 75}}, {{95, 79}, Arrow::down, false, {95, 79}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(step(c.from, c.arrow, c.coarse, 100, 80), c.to)
            << c.from.x << "," << c.from.y << " arrow " << int(c.arrow) << " coarse " << c.coarse;
    }
}

TEST(StillPicture, MagnifierAreaIsClippedToThePicture) {
    EXPECT_EQ(on_still({10, 20, 30, 40}, 100, 100), (CaptureRect{10, 20, 30, 40}));
    EXPECT_EQ(on_still({-14, -16, 49, 52}, 100, 100), (CaptureRect{0, 0, 35, 36}));
    EXPECT_EQ(on_still({-1490, -1565, 2980, 3130}, 1280, 1024), (CaptureRect{0, 0, 1280, 1024}));
    EXPECT_EQ(on_still({90, 95, 14, 15}, 100, 100), (CaptureRect{90, 95, 10, 5}));
    const CaptureRect beyond = on_still({120, 5, 14, 15}, 100, 100);
    EXPECT_EQ(beyond.width, 0);
}

// What the window shows for a pointer on a still taken at ratio 2: the notations of the
// pixel under it and the magnifier's area around it, both in device pixels.
TEST(StillPicture, ReadingAtRatioTwoIsInDevicePixels) {
    const TestStill still(1280, 1024);
    const CaptureRect screen =
        screens_on_still(std::vector<CaptureRect>{{0, 0, 640, 512}}, still.width, still.height)
            .front();
    const StillPoint point = still_point(screen, 640, 512, 250.5, 163.0);
    ASSERT_EQ(point, (StillPoint{501, 326}));
    const Rgb rgb = still_colour(still.view(), point);
    EXPECT_EQ(colour_notations[4].name, std::string("html"));
    EXPECT_EQ(colour_notations[4].text(rgb.red, rgb.green, rgb.blue), "#F54607");  // 501, 326
    const CaptureRect area = capture_rect(300, 315, 6, point.x, point.y);
    EXPECT_EQ(to_utf8(region_info_text(area.left, area.top, area.width, area.height)),
              "区域信息: X: 476 Y: 300 宽: 49 高: 52");
}

}  // namespace
}  // namespace pannorix
