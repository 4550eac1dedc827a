#pragma once
// The program icon drawn from its pictures: a detailed one, and a simpler one that
// stays readable at tray and title-bar sizes.

#include <QImage>

namespace pannorix {

// The sizes the icon is kept at, for the icon theme and the window icon.
inline constexpr int program_icon_sizes[] = {16, 32, 48, 128, 256};

QImage draw_program_icon(int size);

}  // namespace pannorix
