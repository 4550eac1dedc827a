#pragma once
// One command of pannorix-gen: its options, its help and what it does.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pannorix::cli {

// The arguments of one command; every text is program text (GB18030).
struct Arguments {
    std::map<std::string, std::string, std::less<>> options;  // name without "--" -> value
    std::vector<std::string> positional;

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    // The option's value; the empty text when it was left out.
    std::string get(std::string_view name) const {
        const auto found = options.find(name);
        return found == options.end() ? std::string{} : found->second;
    }
};

struct Outcome {
    int exit_code = 0;
    std::string output;   // program text, written to standard output exactly
    std::string message;  // program text, written to standard error with a line end
};

inline Outcome success(std::string output) { return {0, std::move(output), {}}; }
// A generator's own prompt: the input is incomplete.
inline Outcome prompt(std::string message) { return {1, {}, std::move(message)}; }
// The command line itself is wrong.
inline Outcome usage_error(std::string message) { return {2, {}, std::move(message)}; }

struct Command {
    const char* name;
    const char* summary;               // one line for the command list of `pannorix-gen --help`
    std::string help;                  // UTF-8, shown by `pannorix-gen COMMAND --help`
    std::vector<std::string> options;  // accepted option names; each takes one value
    std::size_t positional = 0;        // how many positional arguments it takes
    std::function<Outcome(const Arguments&)> run;
};

}  // namespace pannorix::cli
