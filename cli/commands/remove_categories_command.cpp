// pannorix-gen remove-categories: the CSS that hides the all-categories entry.

#include "cli/commands/commands.h"
#include "generators/snippets/snippet_code.h"

namespace pannorix::cli {

Command remove_categories_command() {
    return {"remove-categories",
            "the CSS that hides the all-categories entry",
            "Usage: pannorix-gen remove-categories\n"
            "\n"
            "Writes the CSS that hides the all-categories entry of a shop's navigation bar.\n",
            {},
            0,
            [](const Arguments&) { return success(make_category_removal_code()); }};
}

}  // namespace pannorix::cli
