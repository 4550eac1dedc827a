#include "generators/navigation/navigation_css.h"

#include <charconv>
#include <string_view>

#include "generators/navigation/css_colour.h"
#include "navigation_templates_embedded.h"

namespace pannorix {
namespace {

// The value of a mark such as "C12" or "MARGIN", or nullptr for an unknown name.
const std::string* mark_value(std::string_view name, const NavigationCssInput& input,
                              const std::array<std::string, 18>& colours) {
    if (name == "MARGIN") return &input.tree_margin;
    if (name == "PADDING") return &input.item_padding;
    if (name == "ALL_ICON") return &input.all_icon;
    if (name == "FIRST_ICON") return &input.first_icon;
    if (name.size() < 2 || name.front() != 'C') return nullptr;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size()) return nullptr;
    if (number < 1 || number > colours.size()) return nullptr;
    return &colours[number - 1];
}

}  // namespace

std::string make_navigation_css(const NavigationCssInput& input) {
    std::array<std::string, 18> colours;
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = css_colour(input.colours[i]);

    // One pass over the template: the marks are found in the template only, so a value
    // that itself looks like a mark (an icon address "[C3]") is placed as typed.
    const std::string_view source = navigation_templates::navigation_css();
    std::string css;
    css.reserve(source.size() + 256);
    std::size_t pos = 0;
    while (pos < source.size()) {
        const std::size_t open = source.find('[', pos);
        const std::size_t close =
            open == std::string_view::npos ? open : source.find(']', open + 1);
        if (close == std::string_view::npos) break;
        css.append(source.substr(pos, open - pos));
        const std::string_view name = source.substr(open + 1, close - open - 1);
        if (const std::string* value = mark_value(name, input, colours)) {
            css += *value;
        } else {
            css.append(source.substr(open, close + 1 - open));
        }
        pos = close + 1;
    }
    css.append(source.substr(pos));
    return css;
}

}  // namespace pannorix
