#pragma once
// The full-screen poster: one linked picture in a block of the chosen width and height,
// placed from the middle of a Tmall or an ordinary (C-shop) page.

#include <optional>
#include <string>

#include "base/types/full_width.h"
#include "base/types/generated_code.h"

namespace pannorix {

enum class ShopKind { Tmall, CShop };

struct PosterInput {
    std::optional<ShopKind> shop;
    std::optional<FullWidth> width;
    std::string height;  // pixels, as typed; must not be empty
    std::string picture;
    std::string link;
};

// Refused with "请选择店铺类型及全屏海报宽度,高度!" without a shop kind or a width, or
// with an empty height. Refused with its own prompt when the code would pass
// largest_generated_code.
GeneratedCode make_poster_code(const PosterInput& input);

}  // namespace pannorix
