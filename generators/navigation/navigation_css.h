#pragma once
// The navigation-bar CSS: eighteen colours, two icon addresses and two numbers fill a
// fixed set of 25 rules.

#include <array>
#include <cstdint>
#include <string>

namespace pannorix {

struct NavigationCssInput {
    // Colour n of the page is colours[n - 1]; every colour starts black.
    std::array<std::uint32_t, 18> colours{};
    std::string all_icon;      // drop-down icon of the all-categories entry
    std::string first_icon;    // drop-down icon of the first-level entries
    std::string tree_margin;   // bottom margin of the category tree, as typed
    std::string item_padding;  // left and right padding of each entry, as typed
};

// Every value goes in exactly as given; nothing is trimmed, checked or escaped.
std::string make_navigation_css(const NavigationCssInput& input);

}  // namespace pannorix
