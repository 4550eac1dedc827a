#include "tools/translate/translate_window.h"

namespace pannorix {

TranslateWindow::TranslateWindow(Platform& platform)
    : SubWindow("百度翻译", 1030, 398), platform_(platform) {}

}  // namespace pannorix
