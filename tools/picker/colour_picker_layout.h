#pragma once
// The controls of the colour picker window, as data.

#include <array>
#include <span>

#include "ui/form/control_row.h"

namespace pannorix {

// The standard controls (group box, buttons, labels, boxes, picture boxes).
std::span<const ControlRow> colour_picker_controls();

// The notation boxes and their copy buttons, row 0 (decimal) to row 7 (Delphi).
extern const std::array<const char*, 8> notation_box_names;
extern const std::array<const char*, 8> copy_button_names;

// The five saved-colour slots inside the group box.
extern const std::array<const char*, 5> saved_slot_names;

}  // namespace pannorix
