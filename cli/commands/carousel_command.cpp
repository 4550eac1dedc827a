// pannorix-gen carousel: the full-screen carousel of an ordinary shop's page.

#include "cli/commands/commands.h"
#include "cli/commands/full_width_option.h"
#include "generators/carousel/carousel_code.h"

namespace pannorix::cli {
namespace {

constexpr const char* help =
    "Usage: pannorix-gen carousel --width 1920|1680|1440 --height T [--left-arrow T]\n"
    "                             [--right-arrow T] [--shadow T]\n"
    "                             [--picture1 T ... --picture5 T] [--link1 T ... --link5 T]\n"
    "\n"
    "Writes the HTML of a page-wide carousel of five slides with their links, two arrows\n"
    "and a bar of thumbnails (CR LF line ends). Without a width or a height it writes the\n"
    "prompt to standard error and ends with status 1. Texts go in as given.\n"
    "\n"
    "  --width W        full width in pixels: 1920, 1680 or 1440\n"
    "  --height T       height in pixels\n"
    "  --left-arrow T   address of the left arrow picture\n"
    "  --right-arrow T  address of the right arrow picture\n"
    "  --shadow T       address of the thumbnail bar's background picture\n"
    "  --pictureN T     address of slide N's picture, also its thumbnail (N = 1 to 5)\n"
    "  --linkN T        address slide N links to\n";

std::vector<std::string> option_names() {
    std::vector<std::string> names{"width", "height", "left-arrow", "right-arrow", "shadow"};
    for (int n = 1; n <= 5; ++n) {
        names.push_back("picture" + std::to_string(n));
        names.push_back("link" + std::to_string(n));
    }
    return names;
}

Outcome run(const Arguments& arguments) {
    CarouselInput input;
    if (auto error = read_full_width(arguments, input.width)) return *error;
    input.height = arguments.get("height");
    input.left_arrow = arguments.get("left-arrow");
    input.right_arrow = arguments.get("right-arrow");
    input.shadow = arguments.get("shadow");
    for (std::size_t k = 0; k < input.pictures.size(); ++k) {
        input.pictures[k] = arguments.get("picture" + std::to_string(k + 1));
        input.links[k] = arguments.get("link" + std::to_string(k + 1));
    }
    const GeneratedCode result = make_carousel_code(input);
    return result.ok() ? success(result.code) : prompt(result.prompt);
}

}  // namespace

Command carousel_command() { return {"carousel", help, option_names(), 0, run}; }

}  // namespace pannorix::cli
