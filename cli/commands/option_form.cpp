/*
 * Implements the two InputForm visitors that a generator's field list is run through. OptionReader
 * copies option values into the input record, and OptionDescriber records option names, usage
 * fragments and help lines for help() to lay out. Both build numbered option names with the same
 * numbered helper, so the names the describer declares match the ones the reader looks up. The
 * reader keeps only its first refusal, which generator_command returns as a usage error before the
 * generator runs.
 */
#include "cli/commands/option_form.h"

#include <algorithm>
#include <charconv>

namespace pannorix::cli {
namespace {

// Usage lines are wrapped before this many characters.
constexpr std::size_t usage_width = 90;

// Numbering starts at 1: option "link" with n 3 gives "link3".
std::string numbered(const char* option, std::size_t n) { return option + std::to_string(n); }

// The whole view must parse in the given base. Empty text, trailing characters, overflow of uint32
// and anything above 0xFFFFFF (the largest 24-bit colour) are refused.
std::optional<std::uint32_t> parse_number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc{} || stop != end || value > 0xFFFFFF) {
        return std::nullopt;
    }
    return value;
}

// "#rrggbb" or a decimal colour value (red + 256 * green + 65536 * blue).
std::optional<std::uint32_t> parse_colour(std::string_view text) {
    // A decimal value is already in red + 256 * green + 65536 * blue order and passes through
    // unchanged.
    if (!text.starts_with('#')) return parse_number(text, 10);
    // Exactly six hex digits after '#'; a three-digit form such as "#fff" is refused.
    if (text.size() != 7) return std::nullopt;
    const auto rgb = parse_number(text.substr(1), 16);
    if (!rgb) return std::nullopt;
    // "#rrggbb" parses as 0xRRGGBB, so the outer bytes are swapped. For example, #FF8000 becomes
    // 0x0080FF, which is 255 + 256 * 128 = 33023.
    return ((*rgb >> 16) & 0xFF) | (*rgb & 0xFF00) | ((*rgb & 0xFF) << 16);
}

}  // namespace

void OptionReader::refuse(std::string why) {
    // Only the first reason is kept, so a later refusal cannot replace the one reported.
    if (refusal_.empty()) refusal_ = std::move(why);
}

void OptionReader::text(const TextField& field, std::string& value) {
    // An absent option leaves the record's default, while an option given with an empty value
    // overwrites it with "".
    if (arguments_.has(field.option)) value = arguments_.get(field.option);
}

void OptionReader::texts(const TextListField& field, std::span<std::string> values) {
    for (std::size_t n = 1; n <= values.size(); ++n) {
        const std::string name = numbered(field.option, n);
        // Each numbered option is read on its own. Giving only link2 and link4 leaves the other
        // boxes at their defaults.
        if (arguments_.has(name)) values[n - 1] = arguments_.get(name);
    }
}

void OptionReader::colours(const ColourListField& field, std::span<std::uint32_t> values) {
    for (std::size_t n = 1; n <= values.size(); ++n) {
        const std::string name = numbered(field.option, n);
        if (!arguments_.has(name)) continue;
        const std::string text = arguments_.get(name);
        if (const auto colour = parse_colour(text)) {
            values[n - 1] = *colour;
        } else {
            // The loop goes on after a bad colour, leaving that entry at its default, but the
            // recorded refusal still stops the command.
            refuse("--" + name + ": '" + text + "' is not a colour (#rrggbb or 0 to 16777215)");
        }
    }
}

std::optional<int> OptionReader::chosen(const ChoiceField& field) {
    if (!arguments_.has(field.option)) return std::nullopt;
    const std::string word = arguments_.get(field.option);
    // With empty_chooses_nothing, an empty value counts as left out. Otherwise "" is refused
    // unless some choice's word is empty.
    if (word.empty() && field.empty_chooses_nothing) return std::nullopt;
    for (const Choice& choice : field.choices) {
        if (word == choice.word) return choice.value;
    }
    std::string why = field.refusal;
    // The field's refusal text carries a "{}" slot that receives the word as typed.
    why.replace(why.find("{}"), 2, word);
    refuse(std::move(why));
    // A refused word yields no choice, but the stored refusal stops the command before the
    // generator sees the input.
    return std::nullopt;
}

void OptionDescriber::describe(std::string usage, std::string label, const char* help) {
    usage_.push_back(std::move(usage));
    // Every field adds a usage fragment; only fields with help text add a help line.
    if (help) help_.push_back({std::move(label), help});
}

void OptionDescriber::text(const TextField& field, std::string&) {
    names_.push_back(field.option);
    const std::string option = "--" + std::string(field.option) + " " + field.value;
    // Required options appear bare in the usage line and optional ones in brackets. The label is
    // always the unbracketed form, e.g. "--height T".
    describe(field.needed ? option : "[" + option + "]", option, field.help);
}

void OptionDescriber::texts(const TextListField& field, std::span<std::string>) {
    for (std::size_t n = 1; n <= field.boxes.size(); ++n)
        names_.push_back(numbered(field.option, n));
    const std::string option = "--" + std::string(field.option);
    // The whole list is one fragment: five boxes of "link" give "[--link1 T ... --link5 T]",
    // labelled "--linkN T".
    describe("[" + option + "1 T ... " + option + std::to_string(field.boxes.size()) + " T]",
             option + "N T", field.help);
}

void OptionDescriber::colours(const ColourListField& field, std::span<std::uint32_t> values) {
    for (std::size_t n = 1; n <= values.size(); ++n) names_.push_back(numbered(field.option, n));
    const std::string option = "--" + std::string(field.option);
    usage_.push_back("[" + option + "1 COLOUR ... " + option + std::to_string(values.size()) +
                     " COLOUR]");
    // The empty label makes help() append this text as written, with no indent, padding or line
    // end added.
    if (field.help) help_.push_back({{}, field.help});
}

std::optional<int> OptionDescriber::chosen(const ChoiceField& field) {
    names_.push_back(field.option);
    std::string words;
    for (const Choice& choice : field.choices)
        words += (words.empty() ? "" : "|") + std::string(choice.word);
    const std::string option = "--" + std::string(field.option);
    describe(option + " " + words, option + " " + field.value, field.help);
    // Describing picks no choice, so the field list reacts as it would to a left-out option.
    return std::nullopt;
}

std::string OptionDescriber::help(const std::string& command, const std::string& about) const {
    std::string line = "Usage: pannorix-gen " + command;
    const std::string indent(line.size(), ' ');  // later lines start under the first option
    std::string text;
    for (const std::string& usage : usage_) {
        // A line is wrapped before a fragment that would take it past 90 characters. A fragment is
        // never split, so one longer than that still makes a long line.
        if (line.size() + 1 + usage.size() > usage_width) {
            text += line + "\n";
            line = indent;
        }
        line += " " + usage;
    }
    text += line + "\n\n" + about;
    if (help_.empty()) return text;

    std::size_t label_width = 0;
    for (const OptionHelp& option : help_) label_width = std::max(label_width, option.label.size());
    text += "\n";
    for (const OptionHelp& option : help_) {
        if (option.label.empty()) {
            text += option.text;
            continue;
        }
        // Labels are padded to the longest plus two spaces: with labels of 10 and 14 characters
        // the gaps are 6 and 2.
        const std::string gap(label_width - option.label.size() + 2, ' ');
        text += "  " + option.label + gap + option.text + "\n";
    }
    return text;
}

}  // namespace pannorix::cli
