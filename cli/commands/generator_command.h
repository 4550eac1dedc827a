#pragma once
// A pannorix-gen command made from a generator's fields: its options, help and input
// record all come from the one list, so only what the command writes is its own.

#include <string>

#include "base/form/input_form.h"
#include "base/types/generated_code.h"
#include "cli/command.h"
#include "cli/commands/option_form.h"

namespace pannorix::cli {

// summary: its line in the command list. about: what the command writes, shown under the
// usage line. make: the outcome for an input record filled from the options.
template <typename Input, typename Make>
Command generator_command(const char* name, const char* summary, const char* about,
                          InputFields<Input> fields, Make make) {
    OptionDescriber describer;
    Input unused;
    fields(describer, unused);
    return {name,
            summary,
            describer.help(name, about),
            describer.names(),
            0,
            [fields, make](const Arguments& arguments) -> Outcome {
                Input input;
                OptionReader reader(arguments);
                fields(reader, input);
                if (!reader.refusal().empty()) return usage_error(reader.refusal());
                return make(input);
            }};
}

// The code, or the generator's prompt.
inline Outcome code_or_prompt(const GeneratedCode& result) {
    return result.ok() ? success(result.code) : prompt(result.prompt);
}

}  // namespace pannorix::cli
