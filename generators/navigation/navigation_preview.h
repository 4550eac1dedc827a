#pragma once
// The four preview labels of the navigation page. Moving the pointer over a label shows
// its hover colours; moving it over the main window's own surface (the free areas of its
// pages and frames, not a control) gives all four their normal colours back. Colours are
// read from the pickers at the moment of the movement.

#include <span>

class QWidget;

namespace pannorix {

// The surfaces are the main window's own free areas, which the shell knows.
void bind_navigation_preview(QWidget& page, std::span<QWidget* const> surfaces);

}  // namespace pannorix
