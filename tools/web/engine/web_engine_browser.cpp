#include "tools/web/engine/web_engine_browser.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace pannorix {

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : EmbeddedBrowser(parent), view_(new QWebEngineView(this)) {
    // Pages that declare no charset, such as the preview file, are the program's own
    // text: GB18030.
    view_->settings()->setDefaultTextEncoding("GB18030");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
}

void WebEngineBrowser::navigate(const QUrl& address) { view_->load(address); }

}  // namespace pannorix
