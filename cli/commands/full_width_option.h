#pragma once
// The --width option of the full-screen commands.

#include <optional>

#include "base/types/full_width.h"
#include "cli/command.h"

namespace pannorix::cli {

// Reads --width into width: left out (or empty) is none, which the generator answers
// with its prompt; any other text than the three widths is a usage error, returned.
inline std::optional<Outcome> read_full_width(const Arguments& arguments,
                                              std::optional<FullWidth>& width) {
    const std::string text = arguments.get("width");
    width = full_width_from_text(text);
    if (text.empty() || width) return std::nullopt;
    return usage_error("--width: '" + text + "' is not 1920, 1680 or 1440");
}

}  // namespace pannorix::cli
