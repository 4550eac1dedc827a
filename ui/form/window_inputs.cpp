/*
 * Finds a window's input controls once and reads them later by walking the same fields twice:
 * ControlFinder appends each field's controls to FieldControls in field order, and ControlReader
 * takes them back by running indices, so both walks must visit the same fields in the same order.
 */
#include "ui/form/window_inputs.h"

#include <string>

#include "ui/form/window_controls.h"
#include "ui/qt_text.h"
#include "ui/widgets/colour_picker_button.h"

namespace pannorix {

void ControlFinder::text(const TextField& field, std::string&) {
    found_.boxes.push_back(control<QLineEdit>(window_, field.box));
}

void ControlFinder::texts(const TextListField& field, std::span<std::string>) {
    for (const char* box : field.boxes) found_.boxes.push_back(control<QLineEdit>(window_, box));
}

void ControlFinder::colours(const ColourListField& field, std::span<std::uint32_t> values) {
    // Buttons are numbered from 1 up to the count of values: the prefix p with three values gives
    // p1, p2, p3.
    for (std::size_t n = 1; n <= values.size(); ++n) {
        const std::string name = field.button_prefix + std::to_string(n);
        found_.colours.push_back(control<ColourPickerButton>(window_, name.c_str()));
    }
}

std::optional<int> ControlFinder::chosen(const ChoiceField& field) {
    std::vector<QRadioButton*>& radios = found_.choices.emplace_back();
    for (const Choice& choice : field.choices)
        radios.push_back(control<QRadioButton>(window_, choice.radio));
    // Only the radio buttons are gathered here; no choice is reported.
    return std::nullopt;
}

void ControlReader::text(const TextField&, std::string& value) {
    value = program_text(controls_.boxes[next_box_++]->text());
}

void ControlReader::texts(const TextListField&, std::span<std::string> values) {
    for (std::string& value : values) value = program_text(controls_.boxes[next_box_++]->text());
}

void ControlReader::colours(const ColourListField&, std::span<std::uint32_t> values) {
    for (std::uint32_t& value : values)
        value = static_cast<std::uint32_t>(controls_.colours[next_colour_++]->colourValue());
}

// The first checked radio button's choice.
std::optional<int> ControlReader::chosen(const ChoiceField& field) {
    // Each choice field takes the next group; with no button checked the field gets no value.
    const std::vector<QRadioButton*>& radios = controls_.choices[next_choice_++];
    for (std::size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) return field.choices[i].value;
    }
    return std::nullopt;
}

}  // namespace pannorix
