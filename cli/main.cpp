// pannorix-gen: the program's generators without a window, for scripts and batch work.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/run_command_line.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto result = pannorix::cli::run_command_line(arguments, pannorix::cli::commands());
    std::fwrite(result.standard_output.data(), 1, result.standard_output.size(), stdout);
    std::fwrite(result.standard_error.data(), 1, result.standard_error.size(), stderr);
    return result.exit_code;
}
