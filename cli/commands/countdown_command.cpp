// pannorix-gen countdown: the sale countdown block.

#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/countdown/countdown_fields.h"

namespace pannorix::cli {

// The maker always returns code, so this command never yields the prompt outcome: it ends in
// success or in a usage error refused by countdown_fields.
Command countdown_command() {
    return generator_command(
        "countdown", "the HTML of a sale block that counts down to its end",
        "Writes the HTML of a 950x400 sale block that counts down to the end time (LF\n"
        "line ends). Texts go in as given; the end time is not checked.\n",
        countdown_fields,
        [](const CountdownInput& input) { return success(make_countdown_code(input)); });
}

}  // namespace pannorix::cli
