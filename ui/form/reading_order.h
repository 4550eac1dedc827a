#pragma once
// The keyboard's way through a window: Tab visits the controls in reading order, row by
// row from the top and left to right in a row, a tall control in the row of its top
// edge; a frame is read as one block in its place, its own controls in their reading
// order, unless controls of its container lie over it.

class QWidget;

namespace pannorix {

// Chains every control below the container that takes the focus with Tab.
void set_reading_order(QWidget* container);

}  // namespace pannorix
