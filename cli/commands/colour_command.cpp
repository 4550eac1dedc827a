// pannorix-gen colour: a colour in the picker's notations.

#include <charconv>
#include <optional>

#include "cli/commands/commands.h"
#include "tools/notations/colour_notations.h"

namespace pannorix::cli {
namespace {

// A component written in plain decimal digits, 0..255.
std::optional<int> read_component(const std::string& text) {
    // -1 is only a starting value: from_chars leaves it untouched on failure, and the checks below
    // refuse that case anyway.
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus for int, so "-0" and "-5" are refused explicitly. stop !=
    // end refuses trailing text such as "12px", and the empty check refuses "".
    if (text.empty() || text.front() == '-' || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    // Text too large for int already fails with result_out_of_range; this refuses in-range values
    // such as 256.
    if (value > 255) return std::nullopt;
    return value;
}

Outcome write_notations(const Arguments& arguments) {
    int components[3];
    static constexpr const char* names[] = {"red", "green", "blue"};
    // The three positional words are read as red, green and blue in that order. The first bad one
    // stops the loop and is the one named.
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> component = read_component(arguments.positional[i]);
        if (!component) {
            // Returned as a usage error, which run_command_line reports with a pointer to
            // "pannorix-gen colour --help".
            return usage_error(std::string(names[i]) +
                               " must be a whole number from 0 to 255, not '" +
                               arguments.positional[i] + "'");
        }
        components[i] = *component;
    }
    std::string output;
    // One line per entry of colour_notations, in table order. By the formula in the help, 0 128
    // 255 gives the decimal value 128 * 256 + 255 * 65536 = 16744448.
    for (const ColourNotation& notation : colour_notations) {
        output.append(notation.name).append("\t");
        output.append(notation.text(components[0], components[1], components[2])).append("\n");
    }
    return success(std::move(output));
}

}  // namespace

Command colour_command() {
    return {
        .name = "colour",
        .summary = "a colour in the colour picker's eight notations",
        .help =
            "Usage: pannorix-gen colour RED GREEN BLUE\n"
            "\n"
            "Writes the colour in the colour picker's eight notations, one per line:\n"
            "the notation's name, a TAB, the text. Each component is 0 to 255.\n"
            "\n"
            "  decimal      red + 256 * green + 65536 * blue\n"
            "  hexadecimal  blue, green, red as six hexadecimal digits\n"
            "  rgb          red,green,blue\n"
            "  hsl          hue,saturation,lightness\n"
            "  html         #RRGGBB\n"
            "  vb           &hBBGGRR&\n"
            "  c            0xBBGGRR\n"
            "  delphi       $BBGGRR\n",
        .options = {},
        .positional = 3,
        .run = write_notations,
    };
}

}  // namespace pannorix::cli
