#pragma once
// A colour written out in the eight text notations designers paste into code.

#include <array>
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

// One way of writing a colour: its name (as pannorix-gen colour prints it) and its text.
inline constexpr int colour_notation_count = 8;

struct ColourNotation {
    const char* name;
    std::string (*text)(int red, int green, int blue);
};

// The eight notations, in the order the picker's rows and pannorix-gen colour show them;
// the texts for 51,153,255 are given beside each.
//   decimal 16750899, hexadecimal FF9933 (blue first), rgb 51,153,255, hsl 210,100,60,
//   html #3399FF (red first), vb &hFF9933&, c 0xFF9933, delphi $FF9933
extern const std::array<ColourNotation, colour_notation_count> colour_notations;

}  // namespace pannorix
