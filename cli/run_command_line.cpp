#include "cli/run_command_line.h"

#include <algorithm>

#include "base/text/gb18030.h"

namespace pannorix::cli {
namespace {

constexpr const char* version_text = "pannorix-gen 1.6\n";

std::string overview(const std::vector<Command>& commands) {
    std::string text =
        "Usage: pannorix-gen [--gbk] COMMAND [OPTIONS]\n"
        "\n"
        "Writes the code of one of Pannorix's generators to standard output, exactly as\n"
        "the program's windows make it. Texts are UTF-8; with --gbk the output is in the\n"
        "program's own GB18030/GBK bytes.\n"
        "\n"
        "Commands:\n";
    for (const Command& command : commands) text.append("  ").append(command.name).append("\n");
    text +=
        "\n"
        "Options:\n"
        "  --gbk        write the output as GB18030/GBK bytes instead of UTF-8\n"
        "  --help       show this help; COMMAND --help shows the command's options\n"
        "  --version    show the version\n"
        "\n"
        "Exit status: 0 done, 1 the generator's prompt (incomplete input), 2 usage error.\n";
    return text;
}

Invocation usage_failure(const std::string& message) {
    return {2, {}, "pannorix-gen: " + message + "\nTry 'pannorix-gen --help'.\n"};
}

// Parses "--name value" pairs and positional arguments of one command.
std::string parse_arguments(const Command& command, std::span<const std::string> words,
                            Arguments& arguments) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() > 2 && word.starts_with("--")) {
            const std::string name = word.substr(2);
            if (std::find(command.options.begin(), command.options.end(), name) ==
                command.options.end()) {
                return "unknown option '" + word + "' for '" + command.name + "'";
            }
            if (i + 1 >= words.size()) return "option '" + word + "' needs a value";
            const auto value = from_utf8_strict(words[++i]);
            if (!value) return "the value of '" + word + "' is not valid UTF-8";
            arguments.options[name] = *value;
            continue;
        }
        const auto value = from_utf8_strict(word);
        if (!value) return "an argument is not valid UTF-8";
        arguments.positional.push_back(*value);
    }
    if (arguments.positional.size() != command.positional) {
        return "'" + std::string(command.name) + "' takes " + std::to_string(command.positional) +
               " argument(s), " + std::to_string(arguments.positional.size()) + " given";
    }
    return {};
}

}  // namespace

Invocation run_command_line(std::span<const std::string> arguments,
                            const std::vector<Command>& commands) {
    bool gbk = false;
    std::size_t next = 0;
    for (; next < arguments.size() && arguments[next].starts_with("--"); ++next) {
        const std::string& option = arguments[next];
        if (option == "--gbk") {
            gbk = true;
        } else if (option == "--help") {
            return {0, overview(commands), {}};
        } else if (option == "--version") {
            return {0, version_text, {}};
        } else {
            return usage_failure("unknown option '" + option + "'");
        }
    }
    if (next == arguments.size()) return usage_failure("no command given");

    const std::string& name = arguments[next];
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&name](const Command& c) { return name == c.name; });
    if (command == commands.end()) return usage_failure("unknown command '" + name + "'");

    const auto words = arguments.subspan(next + 1);
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        return {0, command->help, {}};
    }
    Arguments parsed;
    if (const std::string problem = parse_arguments(*command, words, parsed); !problem.empty()) {
        return usage_failure(problem);
    }

    const Outcome outcome = command->run(parsed);
    Invocation result{outcome.exit_code, gbk ? outcome.output : to_utf8(outcome.output), {}};
    if (!outcome.message.empty()) {
        const std::string message = to_utf8(outcome.message);
        result.standard_error =
            outcome.exit_code == 2 ? "pannorix-gen: " + message + "\n" : message + "\n";
    }
    return result;
}

}  // namespace pannorix::cli
