#pragma once
// The program icon drawn from its pictures: a detailed one, and a simpler one that
// stays readable at tray and title-bar sizes.

#include <QImage>
#include <array>

namespace pannorix {

// The sizes the icon is kept at, for the icon theme.
inline constexpr int program_icon_sizes[] = {16, 32, 48, 128, 256};

// The sizes the window icon is sent to the display at: the ones a window manager shows
// (title bar, task switcher). The large ones stay with the installed icon theme, where
// launchers and menus look.
inline constexpr std::array window_icon_sizes{16, 32, 48};

QImage draw_program_icon(int size);

}  // namespace pannorix
