/*
 * Picks one of six stored poster pages by shop kind and width, then fills in height, link and
 * picture by text replacement, refusing when a choice is missing or the result grows too large.
 */
#include "generators/poster/poster_code.h"

#include <optional>
#include <string_view>

#include "base/text/gb18030.h"
#include "base/text/text_ops.h"
#include "poster_templates_embedded.h"

namespace pannorix {
namespace {

std::string_view stored_text(ShopKind shop, FullWidth width) {
    namespace t = poster_templates;
    const bool tmall = shop == ShopKind::Tmall;
    switch (width) {
        case FullWidth::px1920:
            return tmall ? t::poster_tmall_1920_html() : t::poster_cshop_1920_html();
        case FullWidth::px1680:
            return tmall ? t::poster_tmall_1680_html() : t::poster_cshop_1680_html();
        case FullWidth::px1440:
            return tmall ? t::poster_tmall_1440_html() : t::poster_cshop_1440_html();
    }
    // An enum value outside the three widths yields an empty template.
    return {};
}

}  // namespace

GeneratedCode make_poster_code(const PosterInput& input) {
    // Picture and link may be empty; the "#1" or "#2" marks are then simply removed.
    if (!input.shop || !input.width || input.height.empty()) {
        return GeneratedCode::refused(from_utf8("请选择店铺类型及全屏海报宽度,高度!"));
    }
    // Each step works on the whole text the step before left: a "#2" inside the link
    // becomes the picture address, a "500" inside an address stays.
    std::optional<std::string> code = replace_all_within(
        stored_text(*input.shop, *input.width), "500", input.height, largest_generated_code);
    // Once a step returns no text, the later steps are skipped and the single refusal below
    // reports it.
    if (code) code = replace_all_within(*code, "#1", input.link, largest_generated_code);
    if (code) code = replace_all_within(*code, "#2", input.picture, largest_generated_code);
    if (!code) return GeneratedCode::refused(from_utf8("生成的代码超过16MB,请缩短图片或链接地址!"));
    return GeneratedCode::made(std::move(*code));
}

}  // namespace pannorix
