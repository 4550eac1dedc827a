#pragma once
// Which of a group of radio buttons is checked.

#include <QRadioButton>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/types/full_width.h"
#include "ui/form/window_controls.h"

namespace pannorix {

// The value paired with the first checked radio button, or none when none is checked.
template <typename Value>
std::optional<Value> chosen_option(const QWidget* parent,
                                   std::initializer_list<std::pair<const char*, Value>> radios) {
    for (const auto& [name, value] : radios) {
        if (control<QRadioButton>(parent, name)->isChecked()) return value;
    }
    return std::nullopt;
}

// The full-screen windows offer the three widths as the radio buttons 单选框1 to 单选框3.
inline std::optional<FullWidth> chosen_full_width(const QWidget* window) {
    return chosen_option<FullWidth>(window, {{"单选框1", FullWidth::px1920},
                                             {"单选框2", FullWidth::px1680},
                                             {"单选框3", FullWidth::px1440}});
}

}  // namespace pannorix
