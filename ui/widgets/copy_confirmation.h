#pragma once
// A brief sign on a copy button that its text is now on the clipboard: the caption reads
// "✓" for a second, without a message box and without moving the focus.

class QPushButton;

namespace pannorix {

void confirm_copy(QPushButton* button);

}  // namespace pannorix
