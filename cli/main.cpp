// pannorix-gen: the program's generators without a window, for scripts and batch work.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/run_command_line.h"

namespace {

// The status of output that could not be written (a full disk, a closed pipe reader):
// a script must not take a cut-off result for the whole code.
constexpr int write_failure = 3;

// Writes the whole output and makes sure it left the buffer; false with errno set when not.
bool write_all(const std::string& bytes, std::FILE* stream) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto result = pannorix::cli::run_command_line(arguments, pannorix::cli::commands());
    if (!write_all(result.standard_output, stdout)) {
        const int error = errno;
        std::fprintf(stderr, "pannorix-gen: write error: %s\n", std::strerror(error));
        return write_failure;
    }
    std::fwrite(result.standard_error.data(), 1, result.standard_error.size(), stderr);
    return result.exit_code;
}
