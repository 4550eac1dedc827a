#pragma once
// A generator's fields on the command line: the options read into its input record, and
// its help written from the same fields.

#include <string>
#include <vector>

#include "base/form/input_form.h"
#include "cli/command.h"

namespace pannorix::cli {

// Fills the fields from the options given; an option left out leaves its member as it is.
class OptionReader : public InputForm {
  public:
    explicit OptionReader(const Arguments& arguments) : arguments_(arguments) {}

    void text(const TextField& field, std::string& value) override;
    void texts(const TextListField& field, std::span<std::string> values) override;
    void colours(const ColourListField& field, std::span<std::uint32_t> values) override;
    std::optional<int> chosen(const ChoiceField& field) override;

    // Why the first refused option was refused (a usage error); empty when none was.
    const std::string& refusal() const { return refusal_; }

  private:
    void refuse(std::string why);

    const Arguments& arguments_;
    std::string refusal_;
};

// Collects the options' names and help from the fields.
class OptionDescriber : public InputForm {
  public:
    void text(const TextField& field, std::string& value) override;
    void texts(const TextListField& field, std::span<std::string> values) override;
    void colours(const ColourListField& field, std::span<std::uint32_t> values) override;
    std::optional<int> chosen(const ChoiceField& field) override;

    const std::vector<std::string>& names() const { return names_; }

    // "Usage: pannorix-gen COMMAND" with every option, then about (what the command
    // writes), then a line for each option that has help.
    std::string help(const std::string& command, const std::string& about) const;

  private:
    struct OptionHelp {
        std::string label;  // "--height T"; empty for help laid out in full
        std::string text;
    };
    void describe(std::string usage, std::string label, const char* help);

    std::vector<std::string> names_;
    std::vector<std::string> usage_;  // "--width 1920|1680|1440", "[--link T]", ...
    std::vector<OptionHelp> help_;
};

}  // namespace pannorix::cli
