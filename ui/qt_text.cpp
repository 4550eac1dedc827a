/*
 * Converts program text to and from QString through UTF-8, and casts a widget to its opaque handle
 * and back, the same pointer.
 */
#include "ui/qt_text.h"

#include "base/text/gb18030.h"

namespace pannorix {

QString qt_text(const std::string& text) { return QString::fromStdString(to_utf8(text)); }

std::string program_text(const QString& text) { return from_utf8(text.toStdString()); }

WindowHandle* window_handle(QWidget* widget) { return reinterpret_cast<WindowHandle*>(widget); }

QWidget* owner_widget(WindowHandle* handle) { return reinterpret_cast<QWidget*>(handle); }

}  // namespace pannorix
