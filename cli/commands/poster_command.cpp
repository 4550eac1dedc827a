// pannorix-gen poster: the full-screen poster of a Tmall or an ordinary shop's page.

#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/poster/poster_fields.h"

namespace pannorix::cli {

Command poster_command() {
    return generator_command(
        "poster", "the HTML of a page-wide linked poster",
        "Writes the HTML of a page-wide poster: one linked picture placed from the middle of\n"
        "the page (LF line ends). Without a shop kind, a width or a height it writes the\n"
        "prompt to standard error and ends with status 1. Texts go in as given.\n",
        poster_fields,
        [](const PosterInput& input) { return code_or_prompt(make_poster_code(input)); });
}

}  // namespace pannorix::cli
