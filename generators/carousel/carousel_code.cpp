#include "generators/carousel/carousel_code.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text/gb18030.h"
#include "base/text/text_ops.h"
#include "carousel_templates_embedded.h"

namespace pannorix {
namespace {

std::string_view stored_text(FullWidth width) {
    switch (width) {
        case FullWidth::px1920:
            return carousel_templates::carousel_1920_html();
        case FullWidth::px1680:
            return carousel_templates::carousel_1680_html();
        case FullWidth::px1440:
            return carousel_templates::carousel_1440_html();
    }
    return {};
}

// The stored placeholders are named after the window's boxes 2 to 14, in that order.
const std::vector<std::string>& box_placeholders() {
    static const std::vector<std::string> placeholders = [] {
        std::vector<std::string> names;
        for (int box = 2; box <= 14; ++box) {
            names.push_back(from_utf8("编辑框" + std::to_string(box) + ".内容"));
        }
        return names;
    }();
    return placeholders;
}

}  // namespace

GeneratedCode make_carousel_code(const CarouselInput& input) {
    if (!input.width || input.height.empty()) {
        return GeneratedCode::refused(from_utf8("请选择轮播宽度或输入高度"));
    }
    // Box 5 + 2k holds picture k, box 6 + 2k its link.
    const std::string* box_values[] = {
        &input.left_arrow, &input.right_arrow, &input.shadow,   &input.pictures[0],
        &input.links[0],   &input.pictures[1], &input.links[1], &input.pictures[2],
        &input.links[2],   &input.pictures[3], &input.links[3], &input.pictures[4],
        &input.links[4],
    };
    // Heights first, so a "650" inside an address stays; then the boxes in ascending
    // order, each step working on the whole text the step before left.
    std::optional<std::string> code =
        replace_all_within(stored_text(*input.width), "650", input.height, largest_generated_code);
    const auto& placeholders = box_placeholders();
    for (std::size_t i = 0; code && i < placeholders.size(); ++i) {
        code = replace_all_within(*code, placeholders[i], *box_values[i], largest_generated_code);
    }
    if (!code) return GeneratedCode::refused(from_utf8("生成的代码超过16MB,请缩短图片或链接地址"));
    return GeneratedCode::made(std::move(*code));
}

}  // namespace pannorix
