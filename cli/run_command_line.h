#pragma once
// pannorix-gen's command line: global options, the command, its options.

#include <span>
#include <string>

#include "cli/command.h"

namespace pannorix::cli {

struct Invocation {
    int exit_code = 0;
    std::string standard_output;  // bytes
    std::string standard_error;   // bytes (UTF-8)
};

// Runs pannorix-gen with the given arguments (without the program name).
Invocation run_command_line(std::span<const std::string> arguments,
                            const std::vector<Command>& commands);

}  // namespace pannorix::cli
