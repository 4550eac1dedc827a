#pragma once
// "百度翻译": the online translation page in an embedded browser.

#include "app/widgets/sub_window.h"

namespace pannorix {

class BrowserFactory;
class Platform;

class TranslateWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit TranslateWindow(Platform& platform);
    TranslateWindow(Platform& platform, BrowserFactory& browsers);
};

}  // namespace pannorix
