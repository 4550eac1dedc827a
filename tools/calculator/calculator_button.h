#pragma once
// The tools page's "计算器": starts the desktop's calculator beside the program.

class QWidget;

namespace pannorix {

class Platform;

void bind_calculator(QWidget& main_window, Platform& platform);

// Starts the calculator without waiting for it; says what to install when none can start.
void start_calculator(Platform& platform);

}  // namespace pannorix
