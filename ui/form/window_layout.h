#pragma once
// Builds a generator window from its layout table.

#include <span>

#include "ui/form/control_row.h"

class QWidget;

namespace pannorix {

// Creates the window's controls in the 12-pixel type their fixed places and sizes were
// drawn for, so captions fit their controls whatever the desktop's default size.
void build_window_controls(QWidget* window, std::span<const ControlRow> controls);

}  // namespace pannorix
