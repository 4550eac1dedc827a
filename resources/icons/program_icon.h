#pragma once
// The program's own icon, drawn for each size the desktop asks for.

#include <QIcon>

namespace pannorix {

// The sizes the icon is drawn at: the small ones from a simpler picture that stays
// readable in a tray or on a title bar.
inline constexpr int program_icon_sizes[] = {16, 32, 48, 128, 256};

QImage program_icon_image(int size);
QIcon program_icon();

}  // namespace pannorix
