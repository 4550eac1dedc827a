#include "cli/command_table.h"

#include "cli/commands/commands.h"

namespace pannorix::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        colour_command(),
    };
    return table;
}

}  // namespace pannorix::cli
