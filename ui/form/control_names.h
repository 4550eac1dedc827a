#pragma once
// What screen readers read for the controls of a layout table.

#include <QWidget>
#include <span>
#include <vector>

#include "ui/form/control_row.h"

namespace pannorix {

// Gives each control the accessible name a sighted user reads for it and its form
// name as description. Qt reads captions and label texts live, so a control with a
// caption keeps no fixed name; an entry is labelled by the label in front of it, and
// a code box or picture gets a short name for what it holds. `widgets` holds the
// control of each row, in the table's order.
void name_controls(std::span<const ControlRow> rows, const std::vector<QWidget*>& widgets);

}  // namespace pannorix
