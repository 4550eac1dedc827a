// pannorix-gen background: a fixed, centred page background.

#include "cli/commands/commands.h"
#include "generators/snippets/snippet_code.h"

namespace pannorix::cli {

Command background_command() {
    return {"background",
            "Usage: pannorix-gen background --address T\n"
            "\n"
            "Writes the CSS that shows the picture at address T as a fixed, centred page\n"
            "background that does not repeat. The address goes in as given.\n",
            {"address"},
            0,
            [](const Arguments& arguments) {
                return success(make_fixed_background_code(arguments.get("address")));
            }};
}

}  // namespace pannorix::cli
