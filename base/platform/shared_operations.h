#pragma once
// The small operations every window shares.

#include <string>

#include "base/platform/platform.h"

namespace pannorix {

// Opens an address in the default browser (or a file in its default program).
void open_url(Platform& platform, const std::string& target);

// The notice "复制成功,ctrl+v粘贴即可." with the title "恭喜".
void show_copy_notice(Platform& platform);

// Shows the copy notice, then puts the text that read_text() gives once the notice is
// closed on the clipboard: a box edited while the notice is open is copied as edited.
template <typename ReadText>
void copy_with_notice(Platform& platform, ReadText read_text) {
    show_copy_notice(platform);
    platform.set_clipboard_text(read_text());
}

}  // namespace pannorix
