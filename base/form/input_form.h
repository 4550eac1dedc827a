#pragma once
// A generator's inputs, declared once. Each generator lists its fields to a form in one
// function (see generators/*/*_fields.h): the field says which option of pannorix-gen and
// which control of the window hold a value, and the function says which member of the
// input record it goes to. The same list then fills the record from the command line
// (cli/commands/option_form.h), fills it from the window (ui/form/window_inputs.h) and
// writes the command's help.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pannorix {

// A text, typed into a one-line box or given as --option T.
struct TextField {
    const char* option;  // pannorix-gen's option, without "--"
    // Its line in the command's help; nullptr where the command's description tells of it.
    const char* help;
    const char* box;  // the window's one-line box
    // The usage line shows it without brackets: the code is refused or of no use without it.
    bool needed = false;
    const char* value = "T";  // how the help names its value
};

// Texts of one meaning, numbered from 1: --option1 T ... --optionN T, one box each.
struct TextListField {
    const char* option;
    const char* help;  // one line for them all, N standing for the number
    std::span<const char* const> boxes;
};

// One of a few values: a word on the command line, a radio button in the window.
struct Choice {
    const char* word;
    const char* radio;
    int value;  // the number (or enumerator) it stands for
};

// A choice is always shown as needed: without it the generator asks for it.
struct ChoiceField {
    const char* option;
    const char* help;
    const char* value;  // how the help line names its value, e.g. "W"
    std::span<const Choice> choices;
    const char* refusal;  // the usage error for any other word; "{}" stands for the word
    bool empty_chooses_nothing = true;  // else an empty word is refused too
};

// Colours from the colour buttons, or given as --option1 COLOUR ... --optionN COLOUR.
struct ColourListField {
    const char* option;
    const char* help;           // its lines in the command's help, laid out as they stand
    const char* button_prefix;  // the button of colour n is named this and n
};

// Where the fields' values come from, or go to.
class InputForm {
  public:
    virtual ~InputForm() = default;

    virtual void text(const TextField& field, std::string& value) = 0;
    virtual void texts(const TextListField& field, std::span<std::string> values) = 0;
    virtual void colours(const ColourListField& field, std::span<std::uint32_t> values) = 0;
    // The value of the choice made, or none.
    virtual std::optional<int> chosen(const ChoiceField& field) = 0;

    // A choice kept in the record as the number itself or as an enumerator with it.
    template <typename Value>
    void choice(const ChoiceField& field, std::optional<Value>& value) {
        const std::optional<int> number = chosen(field);
        value = number ? std::optional(static_cast<Value>(*number)) : std::nullopt;
    }
};

// Every generator declares its inputs as a function of this shape.
template <typename Input>
using InputFields = void (*)(InputForm& form, Input& input);

}  // namespace pannorix
