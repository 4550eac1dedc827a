#pragma once
// The main window's controls that only lead somewhere else: links to websites and
// shops, download shares and the request for a chat with the author.

#include "ui/form/feature.h"

namespace pannorix {

class Platform;

// Gives every link control of the page its action and every banner its picture.
void bind_links(const PageBinding& page);

// Asks the desktop to offer a chat with the author through the installed messenger.
void send_feedback(Platform& platform);

// The link controls stand on several pages: each page binds its own.
inline constexpr PageFeature links_feature{nullptr, bind_links};

}  // namespace pannorix
