#pragma once
// Accessible interfaces for the program's own widgets where Qt's would mislead a
// screen reader: a window made from a plain widget reads as a frame, not a filler, and
// a picture or text that opens something when pressed reads as a button or a link that
// can be pressed.

class QWidget;

namespace pannorix {

// Makes a widget that only shows something (a colour, a magnified view, a shape) read
// as a picture. Call it before the widget gets a name or description: what assistive
// tools first learn of a widget stays.
void read_as_picture(QWidget* widget);

// Installs the interfaces for the whole application; later calls do nothing.
void install_accessibility_factory();

}  // namespace pannorix
