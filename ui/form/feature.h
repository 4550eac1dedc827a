#pragma once
// How a feature plugs into the main window. Each feature declares itself once, in its
// own folder; the shell lists the declarations and builds from the list, so the
// features never see the main window.

#include <span>

class QWidget;

namespace pannorix {

class Platform;

// A window of its own, opened by a button of the main window.
struct WindowFeature {
    const char* opener;  // the name of the main-window button that opens it
    QWidget* (*create)(Platform& platform);
};

template <typename Window>
QWidget* make_window(Platform& platform) {
    return new Window(platform);
}

// What the shell hands to a feature whose controls stand on the main window's pages.
struct PageBinding {
    QWidget& controls;  // the feature's page
    // The main window's own surface: the window, its tab control and page stack, the
    // pages and the frames on them (not the controls).
    std::span<QWidget* const> surfaces;
    Platform& platform;
};

// Controls on the main window's pages, given their behaviour when their page is built
// (a page is built when it is first shown).
struct PageFeature {
    // The title of the tab it binds; nullptr: controls on several pages, bound on each
    // page as it is built with that page as its controls.
    const char* page;
    void (*bind)(const PageBinding& binding);
};

}  // namespace pannorix
