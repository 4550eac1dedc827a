#pragma once
// The first page of the main window: the navigation CSS generator, its copy button
// and the preview labels.

namespace pannorix {

class MainWindow;
class Platform;

void bind_navigation_page(MainWindow& window, Platform& platform);

}  // namespace pannorix
