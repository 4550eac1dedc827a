// pannorix-gen's command line, words split at zero bytes as a shell would hand them
// over. Whatever the words, the run ends with one of the documented statuses: output
// only on success or a prompt, a message that names the fault otherwise.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/gb18030.h"
#include "cli/command_table.h"
#include "cli/run_command_line.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pannorix::fuzz::require;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    for (std::size_t begin = 0; begin <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', begin), bytes.size());
        words.emplace_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }

    const auto result = pannorix::cli::run_command_line(words, pannorix::cli::commands());
    require(result.exit_code >= 0 && result.exit_code <= 2);
    if (result.exit_code == 0) {
        require(result.standard_error.empty());
    } else {
        require(result.standard_output.empty());
        require(!result.standard_error.empty() && result.standard_error.back() == '\n');
    }
    // Messages are UTF-8; a word they quote is shown as it was given.
    if (pannorix::from_utf8_strict(bytes)) {
        require(pannorix::from_utf8_strict(result.standard_error).has_value());
    }
    return 0;
}
