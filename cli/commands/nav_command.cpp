// pannorix-gen nav: the navigation-bar CSS.

#include <charconv>
#include <optional>

#include "cli/commands/commands.h"
#include "generators/navigation/navigation_css.h"

namespace pannorix::cli {
namespace {

constexpr const char* help =
    "Usage: pannorix-gen nav [--c1 COLOUR ... --c18 COLOUR] [--all-icon T] [--first-icon T]\n"
    "                        [--margin T] [--padding T]\n"
    "\n"
    "Writes the 25 CSS rules that recolour a shop's navigation bar and its category\n"
    "drop-down (CR LF line ends). COLOUR is #rrggbb or a decimal colour value\n"
    "(red + 256 * green + 65536 * blue); a colour left out is black. Texts go in as given.\n"
    "\n"
    "  --c1  all-categories background      --c10 second-level background\n"
    "  --c2  all-categories text            --c11 second-level text\n"
    "  --c3  first-level background         --c12 second-level hover background\n"
    "  --c4  first-level text               --c13 second-level hover text\n"
    "  --c5  third-level background         --c14 third-level text\n"
    "  --c6  first-level hover background   --c15 third-level hover background\n"
    "  --c7  first-level hover text         --c16 third-level hover text\n"
    "  --c8  all-categories hover background  --c17 selected entry background\n"
    "  --c9  all-categories hover text      --c18 selected entry text\n"
    "  --all-icon T    drop-down icon address of the all-categories entry\n"
    "  --first-icon T  drop-down icon address of the first-level entries\n"
    "  --margin T      bottom margin of the category tree, in pixels\n"
    "  --padding T     left and right padding of each entry, in pixels\n";

std::optional<std::uint32_t> parse_number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc{} || stop != end || value > 0xFFFFFF) {
        return std::nullopt;
    }
    return value;
}

// "#rrggbb" or a decimal colour value.
std::optional<std::uint32_t> parse_colour(std::string_view text) {
    if (!text.starts_with('#')) return parse_number(text, 10);
    if (text.size() != 7) return std::nullopt;
    const auto rgb = parse_number(text.substr(1), 16);
    if (!rgb) return std::nullopt;
    return ((*rgb >> 16) & 0xFF) | (*rgb & 0xFF00) | ((*rgb & 0xFF) << 16);
}

std::vector<std::string> option_names() {
    std::vector<std::string> names;
    for (int n = 1; n <= 18; ++n) names.push_back("c" + std::to_string(n));
    for (const char* name : {"all-icon", "first-icon", "margin", "padding"}) names.push_back(name);
    return names;
}

Outcome run(const Arguments& arguments) {
    NavigationCssInput input;
    for (std::size_t n = 1; n <= input.colours.size(); ++n) {
        const std::string name = "c" + std::to_string(n);
        if (!arguments.has(name)) continue;
        const auto colour = parse_colour(arguments.get(name));
        if (!colour) {
            return usage_error("--" + name + ": '" + arguments.get(name) +
                               "' is not a colour (#rrggbb or 0 to 16777215)");
        }
        input.colours[n - 1] = *colour;
    }
    input.all_icon = arguments.get("all-icon");
    input.first_icon = arguments.get("first-icon");
    input.tree_margin = arguments.get("margin");
    input.item_padding = arguments.get("padding");
    return success(make_navigation_css(input));
}

}  // namespace

Command nav_command() { return {"nav", help, option_names(), 0, run}; }

}  // namespace pannorix::cli
