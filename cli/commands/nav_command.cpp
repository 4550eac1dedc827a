// pannorix-gen nav: the navigation-bar CSS.

#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/navigation/navigation_fields.h"

namespace pannorix::cli {

// make_navigation_css always succeeds, so failures are only usage errors from navigation_fields,
// such as a colour that parse_colour refuses. A colour left out keeps the record's default.
Command nav_command() {
    return generator_command(
        "nav", "the CSS that recolours a shop's navigation bar",
        "Writes the 25 CSS rules that recolour a shop's navigation bar and its category\n"
        "drop-down (CR LF line ends). COLOUR is #rrggbb or a decimal colour value\n"
        "(red + 256 * green + 65536 * blue); a colour left out is black. Texts go in as given.\n",
        navigation_fields,
        [](const NavigationCssInput& input) { return success(make_navigation_css(input)); });
}

}  // namespace pannorix::cli
