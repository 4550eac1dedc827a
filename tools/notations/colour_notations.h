#pragma once
// A colour written out in the eight text notations designers paste into code.

#include <cstdint>
#include <string>

namespace pannorix {

// red + 256 * green + 65536 * blue; each component 0..255.
std::int32_t colour_from_rgb(int red, int green, int blue);

// The component as exactly two upper-case hexadecimal digits.
std::string hex2(int component);

struct HslTriple {
    int hue = 0;         // degrees, 0..359
    int saturation = 0;  // percent
    int lightness = 0;   // percent
};

// Hue, saturation and lightness computed in single precision and truncated, so that the
// figures match the ones designers already know from the picker (10,10,15 gives 240,19,4).
HslTriple rgb_to_hsl(int red, int green, int blue);

struct ColourNotations {
    std::string decimal;      // 16750899
    std::string hexadecimal;  // FF9933 (blue first)
    std::string rgb;          // 51,153,255
    std::string hsl;          // 210,100,60
    std::string html;         // #3399FF (red first)
    std::string vb;           // &hFF9933&
    std::string c;            // 0xFF9933
    std::string delphi;       // $FF9933
};

ColourNotations colour_notations(int red, int green, int blue);

}  // namespace pannorix
