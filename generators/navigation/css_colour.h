#pragma once

#include <cstdint>
#include <string>

namespace pannorix {

// A colour value (red + 256 * green + 65536 * blue) as CSS text: "#rrggbb" in lowercase.
// Bits above the blue byte are not part of a colour and are ignored.
std::string css_colour(std::uint32_t colour);

}  // namespace pannorix
