// pannorix-gen background: a fixed, centred page background.

#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/snippets/background_fields.h"
#include "generators/snippets/snippet_code.h"

namespace pannorix::cli {

Command background_command() {
    // Passes generator_command the name, the summary, the help text and background_fields. The
    // lambda receives the one address string and wraps make_fixed_background_code's CSS in
    // success, so its own outcome always has exit code 0.
    return generator_command(
        "background", "the CSS of a fixed, centred page background",
        "Writes the CSS that shows the picture at address T as a fixed, centred page\n"
        "background that does not repeat. The address goes in as given.\n",
        background_fields,
        [](const std::string& address) { return success(make_fixed_background_code(address)); });
}

}  // namespace pannorix::cli
