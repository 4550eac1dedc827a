#pragma once
// Which caption a screen reader gives a control that has none of its own: the label a
// sighted user reads in front of it, found in the layout table, or a short name that
// says what the control holds.

#include <span>

#include "ui/form/control_row.h"

namespace pannorix {

// Whether the control is an entry (edit box, colour picker) that is known by a label.
bool is_labelled_kind(ControlKind kind);

// The label in front of the control: on its row just to its left, or else just above
// it; a few controls whose label stands elsewhere are listed by name. nullptr when
// there is none. Rows in a group box are placed by the group box's place in the table.
const ControlRow* label_in_front(std::span<const ControlRow> rows, const ControlRow& control);

// A short name for a code box or a picture that has no label, or nullptr for a control
// that is named by its caption or its label.
const char* name_without_label(const ControlRow& control);

}  // namespace pannorix
