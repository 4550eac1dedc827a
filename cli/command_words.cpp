/*
 * Turns the words after a command's name into its Arguments. Each option name is checked against
 * the command's accepted names, and each text must be valid UTF-8 before it becomes program text.
 * The scan runs left to right and returns at the first help request or usage error. The count of
 * positional arguments is checked only after every word is read; that check sets problem but still
 * returns what was read.
 */
#include "cli/command_words.h"

#include <algorithm>

#include "base/text/gb18030.h"
#include "cli/option_syntax.h"

namespace pannorix::cli {
namespace {

// The match is exact and linear over the command's option names.
bool accepts(const Command& command, std::string_view name) {
    return std::find(command.options.begin(), command.options.end(), name) != command.options.end();
}

// The value of "--name VALUE": a following word that looks like an option is refused, so
// that a forgotten value never swallows the next option; "--name=VALUE" takes any text.
std::string missing_value(const std::string& option, std::span<const std::string> rest) {
    // With no word left, the message only says a value is needed. Otherwise it names the refused
    // word and suggests the = form. For example, "--width" followed by "--height" suggests
    // "--width=--height".
    if (rest.empty()) return "option '" + option + "' needs a value";
    return "option '" + option + "' needs a value (to give it '" + rest.front() + "', write " +
           option + "=" + rest.front() + ")";
}

}  // namespace

CommandWords read_command_words(const Command& command, std::span<const std::string> words) {
    CommandWords read;
    bool options_ended = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Once the end-of-options word has been seen, every later word is positional, even one
        // that looks like an option.
        if (options_ended || !looks_like_option(word)) {
            const auto argument = from_utf8_strict(word);
            if (!argument) return {false, "an argument is not valid UTF-8", {}};
            read.arguments.positional.push_back(*argument);
            continue;
        }
        if (word == end_of_options) {
            options_ended = true;
            continue;
        }
        // A help request returns at once with help set and drops anything already read, so later
        // bad words are never reported.
        if (word == short_help) return {true, {}, {}};
        const auto option = read_long_option(word);
        if (option && option->name == "help") {
            if (option->value) return {false, "option '--help' takes no value", {}};
            return {true, {}, {}};
        }
        // A word that does not read as a long option, or an option the command does not accept, is
        // refused. The message quotes the word exactly as typed.
        if (!option || !accepts(command, option->name)) {
            return {false, "unknown option '" + word + "' for '" + command.name + "'", {}};
        }

        const std::string spelled = "--" + std::string(option->name);
        std::string_view value;
        if (option->value) {
            value = *option->value;
        } else if (i + 1 < words.size() && !looks_like_option(words[i + 1])) {
            // Pre-incrementing i consumes the value word, so the loop does not read it again as a
            // positional argument.
            value = words[++i];
        } else {
            return {false, missing_value(spelled, words.subspan(i + 1)), {}};
        }
        const auto text = from_utf8_strict(value);
        if (!text) return {false, "the value of '" + spelled + "' is not valid UTF-8", {}};
        // If an option is repeated, the later value overwrites the earlier one.
        read.arguments.options[std::string(option->name)] = *text;
    }
    // For example, a command taking 1 positional argument that is given 2 gets "'NAME' takes 1
    // argument(s), 2 given".
    if (read.arguments.positional.size() != command.positional) {
        read.problem = "'" + std::string(command.name) + "' takes " +
                       std::to_string(command.positional) + " argument(s), " +
                       std::to_string(read.arguments.positional.size()) + " given";
    }
    return read;
}

}  // namespace pannorix::cli
