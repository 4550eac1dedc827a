#include "base/endpoints/endpoints.h"
#include "cli/commands/commands.h"
#include "generators/messenger/messenger_badge.h"

namespace pannorix::cli {
namespace {

Outcome write_badge(const Arguments& arguments) {
    std::optional<int> style;
    if (arguments.has("style")) {
        const std::string value = arguments.get("style");
        if (value != "1" && value != "2" && value != "3") {
            return usage_error("--style must be 1, 2 or 3, not '" + value + "'");
        }
        style = value[0] - '0';
    }
    const MessengerBadge badge = make_messenger_badge(
        {style, arguments.get("account"), arguments.get("tip")}, endpoints::messenger_web_base());
    return badge.ok() ? success(badge.code) : prompt(badge.prompt);
}

}  // namespace

Command badge_command() {
    return {
        .name = "badge",
        .help =
            "Usage: pannorix-gen badge --style 1|2|3 [--account ACCOUNT] [--tip TIP]\n"
            "\n"
            "Writes the messenger badge: a link that opens a chat with ACCOUNT, showing its\n"
            "live status picture with TIP as the picture's text. Style 2 also shows the\n"
            "account's name. The output is one line without a line end.\n"
            "Without --style the generator's prompt goes to standard error (exit status 1).\n"
            "The messenger's web address comes from PANNORIX_MESSENGER_WEB_BASE when set.\n",
        .options = {"style", "account", "tip"},
        .positional = 0,
        .run = write_badge,
    };
}

}  // namespace pannorix::cli
