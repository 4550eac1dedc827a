#pragma once
// The controls of the colour picker window, as data.

#include <array>
#include <span>

#include "tools/notations/colour_notations.h"
#include "ui/form/control_row.h"

namespace pannorix {

// Every control made from a table (group box, buttons, labels, boxes, picture boxes).
std::span<const ControlRow> colour_picker_controls();

// The row of one notation: its label and caption, its box and its copy button.
struct NotationRow {
    const char* label;
    const char* caption;
    const char* box;
    const char* copy;
};

// Row n shows colour_notations[n].
extern const std::array<NotationRow, colour_notation_count> notation_rows;

// The five saved-colour slots inside the group box.
extern const std::array<const char*, 5> saved_slot_names;

}  // namespace pannorix
