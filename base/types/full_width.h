#pragma once
// The three page widths the full-screen templates are stored for.

#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

enum class FullWidth { px1920 = 1920, px1680 = 1680, px1440 = 1440 };

// "1920", "1680" or "1440" as a width; anything else is none.
inline std::optional<FullWidth> full_width_from_text(std::string_view text) {
    for (FullWidth width : {FullWidth::px1920, FullWidth::px1680, FullWidth::px1440}) {
        if (text == std::to_string(static_cast<int>(width))) return width;
    }
    return std::nullopt;
}

}  // namespace pannorix
