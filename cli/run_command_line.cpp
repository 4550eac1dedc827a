/*
 * Reads global options up to the command name, finds the command, and lets read_command_words
 * handle the words after it. It then runs the command and turns its Outcome into the exit status
 * and bytes that main writes. Help, version and usage failures return before any command runs. A
 * command's own usage error is rerouted through usage_failure so it gets the same "Try ... --help"
 * line. Messages always go out as UTF-8, and standard output is converted to UTF-8 only without
 * --gbk.
 */
#include "cli/run_command_line.h"

#include <algorithm>

#include "base/text/gb18030.h"
#include "cli/command_words.h"
#include "cli/option_syntax.h"

namespace pannorix::cli {
namespace {

// The first line is what help2man and packagers read: program (package) version.
constexpr const char* version_text =
    "pannorix-gen (Pannorix) 1.6\n"
    "Copyright (C) 2026 the Pannorix developers.\n";

// Summaries start two spaces past the longest name: beside "remove-categories" (17 characters),
// "nav" gets 16 spaces.
std::string command_list(const std::vector<Command>& commands) {
    std::size_t width = 0;
    for (const Command& command : commands)
        width = std::max(width, std::string(command.name).size());
    std::string text;
    for (const Command& command : commands) {
        const std::string name = command.name;
        text += "  " + name + std::string(width - name.size() + 2, ' ') + command.summary + "\n";
    }
    return text;
}

std::string overview(const std::vector<Command>& commands) {
    return "Usage: pannorix-gen [--gbk] COMMAND [OPTIONS]\n"
           "\n"
           "Writes the code of one of Pannorix's generators to standard output, exactly as\n"
           "the program's windows make it. Texts are UTF-8; with --gbk the output is in the\n"
           "program's own GB18030/GBK bytes.\n"
           "\n"
           "Commands:\n" +
           command_list(commands) +
           "\n"
           "Options:\n"
           "  --gbk        write the output as GB18030/GBK bytes instead of UTF-8\n"
           "  -h, --help   show this help; COMMAND --help shows the command's options\n"
           "  --version    show the version\n"
           "\n"
           "A command's option takes its value as --option VALUE or --option=VALUE; a value\n"
           "that begins with '-' and is not a number is written --option=VALUE. '--' ends\n"
           "the options: every word after it is an argument.\n"
           "\n"
           "Exit status: 0 done, 1 the generator's prompt (incomplete input), 2 usage error,\n"
           "3 the output could not be written.\n";
}

// A usage error: the message, then where to read how the command line goes.
Invocation usage_failure(const std::string& message, const std::string& help_command) {
    // Exit status 2 and no output. The message and the "Try '...'" hint form standard error.
    return {2, {}, "pannorix-gen: " + message + "\nTry '" + help_command + "'.\n"};
}

Invocation usage_failure(const std::string& message) {
    return usage_failure(message, "pannorix-gen --help");
}

Invocation usage_failure(const std::string& message, const Command& command) {
    return usage_failure(message, "pannorix-gen " + std::string(command.name) + " --help");
}

}  // namespace

Invocation run_command_line(std::span<const std::string> arguments,
                            const std::vector<Command>& commands) {
    bool gbk = false;
    std::size_t next = 0;
    // Global options are read only before the command name. The first word that is not option-like
    // ends the loop and becomes the command.
    for (; next < arguments.size(); ++next) {
        const std::string& word = arguments[next];
        if (word == end_of_options) {
            // The "--" is consumed, so the next word is taken as the command even when it begins
            // with '-'.
            ++next;
            break;
        }
        if (!looks_like_option(word)) break;
        const auto option = read_long_option(word);
        // "-h" maps to help. Any other single-dash word gets an empty name and is reported as
        // unknown.
        const std::string_view name = word == short_help ? "help" : option ? option->name : "";
        if (name != "gbk" && name != "help" && name != "version") {
            return usage_failure("unknown option '" + word + "'");
        }
        if (option && option->value) {
            return usage_failure("option '--" + std::string(name) + "' takes no value");
        }
        // Help and version return at once, so "pannorix-gen --help nav" shows the overview, not
        // nav's help.
        if (name == "help") return {0, overview(commands), {}};
        if (name == "version") return {0, version_text, {}};
        // Only gbk reaches here; giving it twice has no further effect.
        gbk = true;
    }
    // Also reached for an empty command line, or one made only of "--gbk" or "--".
    if (next == arguments.size()) return usage_failure("no command given");

    const std::string& name = arguments[next];
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&name](const Command& c) { return name == c.name; });
    if (command == commands.end()) return usage_failure("unknown command '" + name + "'");

    const CommandWords words = read_command_words(*command, arguments.subspan(next + 1));
    // A help request is answered before any problem in the same words is reported.
    if (words.help) return {0, command->help, {}};
    if (!words.problem.empty()) return usage_failure(words.problem, *command);

    const Outcome outcome = command->run(words.arguments);
    // Exit status 2 from a command is a usage error. Its message is converted from program text
    // and given the command's --help pointer, and any output is dropped.
    if (outcome.exit_code == 2) return usage_failure(to_utf8(outcome.message), *command);
    // With --gbk the output keeps the program's own bytes; otherwise it is converted to UTF-8.
    Invocation result{outcome.exit_code, gbk ? outcome.output : to_utf8(outcome.output), {}};
    // A non-empty message gets one line end, so a prompt (status 1) reaches standard error as a
    // single line.
    if (!outcome.message.empty()) result.standard_error = to_utf8(outcome.message) + "\n";
    return result;
}

}  // namespace pannorix::cli
