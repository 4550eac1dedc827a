#pragma once
// The messenger page of the main window: the badge generator with its copy button, the
// online check and the chat button.

class QWidget;

namespace pannorix {

class Platform;

void bind_messenger_page(QWidget& page, Platform& platform);

}  // namespace pannorix
