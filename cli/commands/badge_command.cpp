// pannorix-gen badge: the messenger badge.

#include "base/endpoints/endpoints.h"
#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/messenger/badge_fields.h"

namespace pannorix::cli {

// Built through generator_command from badge_fields, so the badge's options, usage line and help
// lines all come from that one field list.
Command badge_command() {
    return generator_command(
        "badge", "the messenger badge of an account",
        "Writes the messenger badge: a link that opens a chat with ACCOUNT, showing its\n"
        "live status picture with TIP as the picture's text. Style 2 also shows the\n"
        "account's name. The output is one line without a line end.\n"
        "Without --style the generator's prompt goes to standard error (exit status 1).\n"
        "The messenger's web address comes from PANNORIX_MESSENGER_WEB_BASE when set.\n",
        badge_fields, [](const MessengerBadgeInput& input) {
            // The web base is fetched inside the run step, so the value is taken each time the
            // command runs rather than when the command table is built.
            const MessengerBadge badge =
                make_messenger_badge(input, endpoints::messenger_web_base());
            // A badge that is not ok carries the generator's prompt, which becomes the prompt
            // outcome (status 1), as when --style is left out.
            return badge.ok() ? success(badge.code) : prompt(badge.prompt);
        });
}

}  // namespace pannorix::cli
