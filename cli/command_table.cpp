/*
 * Keeps pannorix-gen's commands in one function-local static table. The table is built once, on
 * the first call to commands(), and every later call returns a reference to that same vector.
 */
#include "cli/command_table.h"

#include "cli/commands/commands.h"

namespace pannorix::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        nav_command(),          remove_categories_command(),
        background_command(),   slice_fix_command(),
        carousel_command(),     poster_command(),
        countdown_command(),    badge_command(),
        chat_address_command(), colour_command(),
    };
    return table;
}

}  // namespace pannorix::cli
