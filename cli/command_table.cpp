#include "cli/command_table.h"

#include "cli/commands/commands.h"

namespace pannorix::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        badge_command(),
        chat_address_command(),
        colour_command(),
    };
    return table;
}

}  // namespace pannorix::cli
