// pannorix-gen carousel: the full-screen carousel of an ordinary shop's page.

#include "cli/commands/commands.h"
#include "cli/commands/generator_command.h"
#include "generators/carousel/carousel_fields.h"

namespace pannorix::cli {

// The options come from carousel_fields, and code_or_prompt turns a refused GeneratedCode into the
// prompt outcome. Refusals include a missing width, an empty height and code past
// largest_generated_code.
Command carousel_command() {
    return generator_command(
        "carousel", "the HTML of a page-wide carousel of five slides",
        "Writes the HTML of a page-wide carousel of five slides with their links, two arrows\n"
        "and a bar of thumbnails (CR LF line ends). Without a width or a height it writes the\n"
        "prompt to standard error and ends with status 1. Texts go in as given.\n",
        carousel_fields,
        [](const CarouselInput& input) { return code_or_prompt(make_carousel_code(input)); });
}

}  // namespace pannorix::cli
