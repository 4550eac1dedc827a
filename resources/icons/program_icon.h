#pragma once
// The program's own icon, as the window and tray icon.

#include <QIcon>

namespace pannorix {

QIcon program_icon();

}  // namespace pannorix
