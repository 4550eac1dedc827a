// pannorix-gen slice-fix: the image tag opening that closes gaps between sliced pictures.

#include "cli/commands/commands.h"
#include "generators/snippets/snippet_code.h"

namespace pannorix::cli {

Command slice_fix_command() {
    return {"slice-fix",
            "the <img opening that closes gaps between sliced pictures",
            "Usage: pannorix-gen slice-fix\n"
            "\n"
            "Writes '<img style=\"display:block;\" ' (ending with a space): put it in place of\n"
            "'<img ' in every picture of a sliced design to close the white gaps between them.\n",
            {},
            0,
            [](const Arguments&) { return success(slice_fix_preset()); }};
}

}  // namespace pannorix::cli
