#pragma once
// Which of a group of radio buttons is checked.

#include <QRadioButton>
#include <initializer_list>
#include <optional>
#include <utility>

#include "generators/binding/window_controls.h"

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

}  // namespace pannorix
