#include "tools/web/engine/web_engine_browser.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace pannorix {

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : EmbeddedBrowser(parent),
      view_(new QWebEngineView(this)),
      web_default_encoding_(view_->settings()->defaultTextEncoding()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
}

void WebEngineBrowser::navigate(const QUrl& address) {
    // A local file that declares no charset, such as the preview file, is the program's
    // own text: GB18030. Web pages keep the engine's usual guess.
    view_->settings()->setDefaultTextEncoding(address.isLocalFile() ? "GB18030"
                                                                    : web_default_encoding_);
    view_->load(address);
}

}  // namespace pannorix
