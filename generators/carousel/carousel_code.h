#pragma once
// The full-screen carousel of an ordinary shop's page: five slides with their links, two
// arrows and a thumbnail bar, filled into the stored template for the chosen width.

#include <array>
#include <optional>
#include <string>

#include "base/types/full_width.h"
#include "base/types/generated_code.h"

namespace pannorix {

struct CarouselInput {
    std::optional<FullWidth> width;
    std::string height;  // pixels, as typed; must not be empty
    std::string left_arrow;
    std::string right_arrow;
    std::string shadow;                   // background picture of the thumbnail bar
    std::array<std::string, 5> pictures;  // each slide's picture, also its thumbnail
    std::array<std::string, 5> links;     // each slide's link
};

// Refused with "请选择轮播宽度或输入高度" without a width or with an empty height.
// Refused with its own prompt when the code would pass largest_generated_code.
GeneratedCode make_carousel_code(const CarouselInput& input);

}  // namespace pannorix
