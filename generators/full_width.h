#pragma once
// The three page widths the full-screen templates are stored for.

namespace pannorix {

enum class FullWidth { px1920 = 1920, px1680 = 1680, px1440 = 1440 };

}  // namespace pannorix
