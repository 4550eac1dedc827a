#pragma once
// Finding a control of a page or window by its name, and reading a one-line box.

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <string>

#include "app/platform/qt_platform.h"

namespace pannorix {

// The named control (its object name, UTF-8); the layout tables guarantee it exists.
template <typename Control>
Control* control(const QWidget* parent, const char* name) {
    auto* found = parent->findChild<Control*>(QString::fromUtf8(name));
    Q_ASSERT_X(found, name, "no such control");
    return found;
}

// The text of a one-line box as program text.
inline std::string box_text(const QWidget* parent, const char* name) {
    return program_text(control<QLineEdit>(parent, name)->text());
}

}  // namespace pannorix
