#pragma once
// The main window's controls that only lead somewhere else: links to websites and
// shops, download shares and the request for a chat with the author.

class QWidget;

namespace pannorix {

class Platform;

// Gives every link control its action and every banner its picture.
void bind_links(QWidget& main_window, Platform& platform);

// Asks the desktop to offer a chat with the author through the installed messenger.
void send_feedback(Platform& platform);

}  // namespace pannorix
