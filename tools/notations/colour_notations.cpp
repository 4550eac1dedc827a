/*
 * Converts one RGB triple into the eight text notations of colour_notations. Decimal packs red
 * into the lowest byte. The hexadecimal, vb, c and delphi forms print blue first, while html
 * prints red first. HSL is computed step by step, each step rounded to float, and truncated to
 * whole numbers.
 */
#include "tools/notations/colour_notations.h"

#include <algorithm>
#include <cmath>

namespace pannorix {
namespace {

constexpr double tolerance = 1e-7;

// Each step is worked out in double precision and stored once in single precision.
float single(double value) { return static_cast<float>(value); }

// Grey (max equal to min) has hue 0. A red maximum with green below blue adds 360 to stay
// non-negative: for (1, 0, 0.5) that is -30 + 360 = 330. A green maximum offsets by 120, as in
// pure green: 0 + 120 = 120.
float hue_of(double r, double g, double b, double max, double min) {
    if (max == min) return 0;
    const double spread = max - min;
    if (max == r && g >= b) return single((g - b) * 60 / spread);
    if (max == r) return single((g - b) * 60 / spread + 360);
    if (max == g) return single((b - r) * 60 / spread + 120);
    return single((r - g) * 60 / spread + 240);
}

// Up to lightness 0.5 the spread is divided by max+min; above it, by 2-(max+min). Black and greys
// give 0.
float saturation_of(double lightness, double max, double min) {
    if (std::fabs(lightness) <= tolerance || max == min) return 0;
    if (lightness > tolerance && lightness - 0.5 <= tolerance) {
        return single((max - min) / (max + min));
    }
    if (lightness - 0.5 > tolerance) return single((max - min) / (2 - (max + min)));
    return 0;
}

// Pulls values beyond the tolerance back to 0 or upper, and leaves tiny overshoots as they are.
float clamp_to(float value, double upper) {
    if (value - upper > tolerance) return single(upper);
    if (value < -tolerance) return 0;
    return value;
}

std::string blue_first_hex(int red, int green, int blue) {
    return hex2(blue) + hex2(green) + hex2(red);
}

std::string decimal(int value) { return std::to_string(value); }

std::string three_figures(int first, int second, int third) {
    return decimal(first) + "," + decimal(second) + "," + decimal(third);
}

}  // namespace

std::int32_t colour_from_rgb(int red, int green, int blue) {
    // Example: (1, 2, 3) gives 1 + 512 + 196608 = 197121.
    return red + 256 * green + 65536 * blue;
}

std::string hex2(int component) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Only the low eight bits are printed: 255 gives "FF" and 256 gives "00".
    return {digits[(component >> 4) & 0xF], digits[component & 0xF]};
}

HslTriple rgb_to_hsl(int red, int green, int blue) {
    const double r = single(red / 255.0);
    const double g = single(green / 255.0);
    const double b = single(blue / 255.0);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});

    const float hue = clamp_to(hue_of(r, g, b, max, min), 360);
    float lightness = single((max + min) / 2);
    float saturation = clamp_to(saturation_of(lightness, max, min), 1);
    saturation = single(saturation * 100.0);
    lightness = single(clamp_to(lightness, 1) * 100.0);

    // The casts truncate rather than round, so a hue of 119.9 is reported as 119.
    return {static_cast<int>(hue), static_cast<int>(saturation), static_cast<int>(lightness)};
}

// The order of the entries is the order of the notations. For (255, 0, 0), html gives "#FF0000"
// while hexadecimal gives "0000FF".
const std::array<ColourNotation, colour_notation_count> colour_notations = {{
    {"decimal", [](int r, int g, int b) { return decimal(colour_from_rgb(r, g, b)); }},
    {"hexadecimal", blue_first_hex},
    {"rgb", three_figures},
    {"hsl",
     [](int r, int g, int b) {
         const HslTriple hsl = rgb_to_hsl(r, g, b);
         return three_figures(hsl.hue, hsl.saturation, hsl.lightness);
     }},
    {"html", [](int r, int g, int b) { return "#" + hex2(r) + hex2(g) + hex2(b); }},
    {"vb", [](int r, int g, int b) { return "&h" + blue_first_hex(r, g, b) + "&"; }},
    {"c", [](int r, int g, int b) { return "0x" + blue_first_hex(r, g, b); }},
    {"delphi", [](int r, int g, int b) { return "$" + blue_first_hex(r, g, b); }},
}};

}  // namespace pannorix
