#pragma once
// "百度翻译": the online translation page in an embedded browser.

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

namespace pannorix {

class BrowserFactory;
class Platform;

class TranslateWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit TranslateWindow(Platform& platform);
    TranslateWindow(Platform& platform, BrowserFactory& browsers);
};

inline constexpr WindowFeature translate_window_feature{"按钮6", make_window<TranslateWindow>};

}  // namespace pannorix
