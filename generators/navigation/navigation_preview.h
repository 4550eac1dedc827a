#pragma once
// The four preview labels of the navigation page. Moving the pointer over a label shows
// its hover colours; moving it over the main window's own surface (the free areas of its
// pages and frames, not a control) gives all four their normal colours back. Colours are
// read from the pickers at the moment of the movement.

namespace pannorix {

class MainWindow;

void bind_navigation_preview(MainWindow& window);

}  // namespace pannorix
