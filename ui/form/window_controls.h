#pragma once
// Finding a control of a page or window by its name.

#include <QString>
#include <QWidget>

namespace pannorix {

// The named control (its object name, UTF-8). The layout tables make every control a
// window's code uses, so a missing one is a fault in the program: it stops at once, in
// every build, rather than crash later on a null control.
template <typename Control>
Control* control(const QWidget* parent, const char* name) {
    auto* found = parent->findChild<Control*>(QString::fromUtf8(name));
    if (!found)
        qFatal("%s has no control %s of the expected kind", qPrintable(parent->objectName()), name);
    return found;
}

template <typename Control>
Control* control(const QWidget& parent, const char* name) {
    return control<Control>(&parent, name);
}

}  // namespace pannorix
