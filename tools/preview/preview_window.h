#pragma once
// "HTML预览": pasted code shown by an embedded browser.

#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

class QPlainTextEdit;

namespace pannorix {

class BrowserFactory;
class EmbeddedBrowser;
class Platform;

class PreviewWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit PreviewWindow(Platform& platform);
    PreviewWindow(Platform& platform, BrowserFactory& browsers);

    // Writes the code to the preview file and shows that file in the browser.
    void show_preview(const std::string& code);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Platform& platform_;
    EmbeddedBrowser* browser_;
    QPlainTextEdit* code_box_;
    bool focus_coming_back_ = false;
};

inline constexpr WindowFeature preview_window_feature{"按钮15", make_window<PreviewWindow>};

}  // namespace pannorix
