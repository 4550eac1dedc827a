#pragma once
// What a generator that can refuse incomplete input gives back: the finished code, or
// the prompt that tells the user what is missing.

#include <string>

namespace pannorix {

struct GeneratedCode {
    std::string code;    // program text; meaningful only when ok()
    std::string prompt;  // program text; empty when the code was made

    bool ok() const { return prompt.empty(); }

    static GeneratedCode made(std::string code) { return {std::move(code), {}}; }
    static GeneratedCode refused(std::string prompt) { return {{}, std::move(prompt)}; }
};

}  // namespace pannorix
