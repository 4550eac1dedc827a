#pragma once
// The tools page's "计算器": starts the desktop's calculator beside the program.

#include "ui/form/feature.h"

namespace pannorix {

class Platform;

void bind_calculator(const PageBinding& tools_page);

// Starts the calculator without waiting for it; says what to install when none can start.
void start_calculator(Platform& platform);

inline constexpr PageFeature calculator_feature{"常用工具", bind_calculator};

}  // namespace pannorix
