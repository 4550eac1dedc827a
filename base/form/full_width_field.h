#pragma once
// The width choice of the full-screen generators: --width 1920|1680|1440, or the radio
// buttons 单选框1 to 单选框3 of their windows.

#include "base/form/input_form.h"
#include "base/types/full_width.h"

namespace pannorix {

inline constexpr Choice full_width_choices[] = {
    {"1920", "单选框1", static_cast<int>(FullWidth::px1920)},
    {"1680", "单选框2", static_cast<int>(FullWidth::px1680)},
    {"1440", "单选框3", static_cast<int>(FullWidth::px1440)},
};

constexpr ChoiceField full_width_field(const char* help) {
    return {"width", help, "W", full_width_choices, "--width: '{}' is not 1920, 1680 or 1440"};
}

}  // namespace pannorix
