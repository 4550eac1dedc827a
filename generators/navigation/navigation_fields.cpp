/*
 * Declares the navigation CSS's fields on an InputForm, each with an option name, help text and
 * the page control it reads: one colour field that fills all eighteen colours, then four text
 * fields.
 */
#include "generators/navigation/navigation_fields.h"

namespace pannorix {
namespace {

// What each colour paints, in two columns: colour n and colour n + 9.
constexpr const char* colour_help =
    "  --c1  all-categories background        --c10 second-level background\n"
    "  --c2  all-categories text              --c11 second-level text\n"
    "  --c3  first-level background           --c12 second-level hover background\n"
    "  --c4  first-level text                 --c13 second-level hover text\n"
    "  --c5  third-level background           --c14 third-level text\n"
    "  --c6  first-level hover background     --c15 third-level hover background\n"
    "  --c7  first-level hover text           --c16 third-level hover text\n"
    "  --c8  all-categories hover background  --c17 selected entry background\n"
    "  --c9  all-categories hover text        --c18 selected entry text\n";

}  // namespace

void navigation_fields(InputForm& form, NavigationCssInput& input) {
    // One field covers the whole array; the help lists it as --c1 to --c18, and colour n lands in
    // colours[n - 1].
    form.colours({"c", colour_help, "颜色选择器"}, input.colours);
    form.text({"all-icon", "drop-down icon address of the all-categories entry", "编辑框2"},
              input.all_icon);
    form.text({"first-icon", "drop-down icon address of the first-level entries", "编辑框3"},
              input.first_icon);
    // Margin and padding stay text and reach the CSS as typed, so nothing here checks that they
    // are numbers.
    form.text({"margin", "bottom margin of the category tree, in pixels", "编辑框5"},
              input.tree_margin);
    form.text({"padding", "left and right padding of each entry, in pixels", "编辑框4"},
              input.item_padding);
}

}  // namespace pannorix
