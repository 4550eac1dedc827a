#pragma once
// The words after a command's name: its options, its arguments, or a call for its help.

#include <span>
#include <string>

#include "cli/command.h"

namespace pannorix::cli {

struct CommandWords {
    bool help = false;    // --help or -h stood where an option may stand
    std::string problem;  // the usage error, when the words are wrong
    Arguments arguments;  // program text (GB18030)
};

// Reads the words in order; the first of a call for help and a usage error decides.
CommandWords read_command_words(const Command& command, std::span<const std::string> words);

}  // namespace pannorix::cli
