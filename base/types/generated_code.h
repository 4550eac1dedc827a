#pragma once
// What a generator that can refuse incomplete input gives back: the finished code, or
// the prompt that tells the user what is missing.

#include <cstddef>
#include <string>

namespace pannorix {

// The longest code a generator hands out. Placeholder text inside the values multiplies
// under the chained replacements; beyond this the generator refuses instead of filling
// the memory.
inline constexpr std::size_t largest_generated_code = 16 * 1024 * 1024;

struct GeneratedCode {
    std::string code;    // program text; meaningful only when ok()
    std::string prompt;  // program text; empty when the code was made

    bool ok() const { return prompt.empty(); }

    static GeneratedCode made(std::string code) { return {std::move(code), {}}; }
    static GeneratedCode refused(std::string prompt) { return {{}, std::move(prompt)}; }
};

}  // namespace pannorix
