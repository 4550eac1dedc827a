/*
 * Thin helpers that route a window's address opening and copy notice through Platform.
 */
#include "base/platform/shared_operations.h"

#include "base/platform/platform.h"
#include "base/text/gb18030.h"

namespace pannorix {

void open_url(Platform& platform, const std::string& target) { platform.shell_open(target); }

void show_copy_notice(Platform& platform) {
    platform.message_box(from_utf8("复制成功,ctrl+v粘贴即可."), {}, from_utf8("恭喜"));
}

}  // namespace pannorix
