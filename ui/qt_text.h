#pragma once
// Where program text (GB18030) meets Qt: strings for widgets, and the opaque window
// handle a message box is owned by.

#include <QString>
#include <string>

class QWidget;

namespace pannorix {

struct WindowHandle;

QString qt_text(const std::string& text);
std::string program_text(const QString& text);

// The message-box owner handle of a widget, and the widget again.
WindowHandle* window_handle(QWidget* widget);
QWidget* owner_widget(WindowHandle* handle);

}  // namespace pannorix
