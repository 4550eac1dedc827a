/*
 * Writes the low byte first, two hex digits per byte, so the order is red, green, blue: 0x0000FF
 * gives "#ff0000".
 */
#include "generators/navigation/css_colour.h"

namespace pannorix {

std::string css_colour(std::uint32_t colour) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (colour >> shift) & 0xFFu;
        text += digits[byte >> 4];
        text += digits[byte & 0x0Fu];
    }
    return text;
}

}  // namespace pannorix
