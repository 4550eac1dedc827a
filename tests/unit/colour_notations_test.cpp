// The eight colour notations and the HSL arithmetic they rest on.

#include "tools/notations/colour_notations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pannorix {
namespace {

// Every notation's text for one colour, by the notation's name.
std::map<std::string, std::string> notations_of(int red, int green, int blue) {
    // Fills the map from every entry of colour_notations, keyed by name; if two entries shared a
    // name, the later text would replace the earlier one.
    std::map<std::string, std::string> texts;
    for (const ColourNotation& notation : colour_notations)
        texts[notation.name] = notation.text(red, green, blue);
    return texts;
}

// One colour and four of its expected notations. The hsl text holds hue, saturation and lightness
// as whole numbers joined by commas.
struct NotationCase {
    int red, green, blue;
    const char* decimal;
    const char* hexadecimal;
    const char* html;
    const char* hsl;
};

// The decimal and hexadecimal forms put red in the low byte, so 255,0,0 gives 255 and 0000FF,
// while html keeps the #RRGGBB order. Greys give hue 0 and saturation 0.
TEST(ColourNotations, KnownColours) {
    const std::vector<NotationCase> cases = {
        {0, 0, 0, "0", "000000", "#000000", "0,0,0"},
        {255, 255, 255, "16777215", "FFFFFF", "#FFFFFF", "0,0,100"},
        {128, 128, 128, "8421504", "808080", "#808080", "0,0,50"},
        {192, 192, 192, "12632256", "C0C0C0", "#C0C0C0", "0,0,75"},
        // Single-precision lightness just below 1 is truncated.
        {254, 254, 254, "16711422", "FEFEFE", "#FEFEFE", "0,0,99"},
        {255, 0, 0, "255", "0000FF", "#FF0000", "0,100,50"},
        {0, 255, 0, "65280", "00FF00", "#00FF00", "120,100,50"},
        {0, 0, 255, "16711680", "FF0000", "#0000FF", "240,100,50"},
        {255, 255, 0, "65535", "00FFFF", "#FFFF00", "60,100,50"},
        {0, 255, 255, "16776960", "FFFF00", "#00FFFF", "180,100,50"},
        {255, 0, 255, "16711935", "FF00FF", "#FF00FF", "300,100,50"},
        // Red is largest with green below blue: the hue wraps to 359, never negative.
        {255, 0, 1, "65791", "0100FF", "#FF0001", "359,100,50"},
        {255, 128, 0, "33023", "0080FF", "#FF8000", "30,100,50"},
        {10, 5, 200, "13108490", "C8050A", "#0A05C8", "241,95,40"},
        // The single-precision quotient lies just below 0.2: saturation 19, not 20.
        {10, 10, 15, "985610", "0F0A0A", "#0A0A0F", "240,19,4"},
        {5, 0, 0, "5", "000005", "#050000", "0,100,0"},
        {12, 34, 56, "3678732", "38220C", "#0C2238", "210,64,13"},
        {100, 200, 150, "9881700", "96C864", "#64C896", "150,47,58"},
        {51, 153, 255, "16750899", "FF9933", "#3399FF", "210,100,60"},
    };
    // Also checks colour_from_rgb against the decimal text, so the packed integer and its notation
    // must agree.
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << "," << c.green << "," << c.blue);
        const auto n = notations_of(c.red, c.green, c.blue);
        EXPECT_EQ(n.at("decimal"), c.decimal);
        EXPECT_EQ(n.at("hexadecimal"), c.hexadecimal);
        EXPECT_EQ(n.at("html"), c.html);
        EXPECT_EQ(n.at("hsl"), c.hsl);
        EXPECT_EQ(std::to_string(colour_from_rgb(c.red, c.green, c.blue)), c.decimal);
    }
}

TEST(ColourNotations, EveryFieldOfOneColour) {
    const auto n = notations_of(51, 153, 255);
    EXPECT_EQ(n.at("rgb"), "51,153,255");
    EXPECT_EQ(n.at("vb"), "&hFF9933&");
    EXPECT_EQ(n.at("c"), "0xFF9933");
    EXPECT_EQ(n.at("delphi"), "$FF9933");
}

// For each component tried, hex2 must give exactly two upper-case digits that read back to the
// same value, so 9 becomes "09" and 171 becomes "AB".
TEST(ColourNotations, SmallComponentsKeepTheirLeadingZero) {
    const auto n = notations_of(10, 5, 200);
    EXPECT_EQ(n.at("vb"), "&hC8050A&");
    EXPECT_EQ(n.at("c"), "0xC8050A");
    EXPECT_EQ(n.at("delphi"), "$C8050A");
    EXPECT_EQ(n.at("rgb"), "10,5,200");
    for (int component : {0, 1, 9, 10, 15, 16, 171, 255}) {
        const std::string digits = hex2(component);
        ASSERT_EQ(digits.size(), 2u) << component;
        EXPECT_EQ(std::stoi(digits, nullptr, 16), component);
        EXPECT_EQ(digits.find_first_of("abcdef"), std::string::npos) << digits;
    }
}

// Checks every grey from 0 to 255: equal components must give hue 0 and saturation 0, with
// lightness no more than 100.
TEST(RgbToHsl, GreysHaveNoHueNorSaturation) {
    for (int level = 0; level <= 255; ++level) {
        const HslTriple hsl = rgb_to_hsl(level, level, level);
        EXPECT_EQ(hsl.hue, 0) << level;
        EXPECT_EQ(hsl.saturation, 0) << level;
        EXPECT_LE(hsl.lightness, 100) << level;
    }
}

// Each tuple keeps one component at 255 and one at 0 while the third runs from 0 to 255, so the
// six together cover every sixth of the hue circle. Saturation must stay 100 and lightness 50
// throughout.
TEST(RgbToHsl, StaysInRangeForEveryHueEdge) {
    // Every colour whose largest component is 255 and smallest 0 walks the hue circle.
    for (int middle = 0; middle <= 255; ++middle) {
        for (const auto& [r, g, b] :
             {std::tuple{255, middle, 0}, std::tuple{middle, 255, 0}, std::tuple{0, 255, middle},
              std::tuple{0, middle, 255}, std::tuple{middle, 0, 255}, std::tuple{255, 0, middle}}) {
            const HslTriple hsl = rgb_to_hsl(r, g, b);
            EXPECT_GE(hsl.hue, 0);
            EXPECT_LE(hsl.hue, 359);
            EXPECT_EQ(hsl.saturation, 100);
            EXPECT_EQ(hsl.lightness, 50);
        }
    }
}

}  // namespace
}  // namespace pannorix
