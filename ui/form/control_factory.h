#pragma once
// Creates the controls of a layout table as children of a page or window.

#include <span>

#include "ui/form/control_row.h"

class QWidget;

namespace pannorix {

// Creates every control of the table, in order (later ones stacked above earlier ones);
// a row whose parent names a group box goes into that group box.
void create_controls(QWidget* container, std::span<const ControlRow> controls);

}  // namespace pannorix
