// pannorix-gen poster: the full-screen poster of a Tmall or an ordinary shop's page.

#include "cli/commands/commands.h"
#include "cli/commands/full_width_option.h"
#include "generators/poster/poster_code.h"

namespace pannorix::cli {
namespace {

constexpr const char* help =
    "Usage: pannorix-gen poster --shop tmall|cshop --width 1920|1680|1440 --height T\n"
    "                           [--picture T] [--link T]\n"
    "\n"
    "Writes the HTML of a page-wide poster: one linked picture placed from the middle of\n"
    "the page (LF line ends). Without a shop kind, a width or a height it writes the\n"
    "prompt to standard error and ends with status 1. Texts go in as given.\n"
    "\n"
    "  --shop K     tmall (a Tmall shop) or cshop (an ordinary Taobao shop)\n"
    "  --width W    width of the poster in pixels: 1920, 1680 or 1440\n"
    "  --height T   height of the poster in pixels\n"
    "  --picture T  address of the poster picture\n"
    "  --link T     address the poster links to\n";

Outcome run(const Arguments& arguments) {
    PosterInput input;
    const std::string shop = arguments.get("shop");
    if (shop == "tmall") {
        input.shop = ShopKind::Tmall;
    } else if (shop == "cshop") {
        input.shop = ShopKind::CShop;
    } else if (!shop.empty()) {
        return usage_error("--shop: '" + shop + "' is not tmall or cshop");
    }
    if (auto error = read_full_width(arguments, input.width)) return *error;
    input.height = arguments.get("height");
    input.picture = arguments.get("picture");
    input.link = arguments.get("link");
    const GeneratedCode result = make_poster_code(input);
    return result.ok() ? success(result.code) : prompt(result.prompt);
}

}  // namespace

Command poster_command() {
    return {"poster", help, {"shop", "width", "height", "picture", "link"}, 0, run};
}

}  // namespace pannorix::cli
