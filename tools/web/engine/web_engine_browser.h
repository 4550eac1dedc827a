/*
 * Implements EmbeddedBrowser with a QWebEngineView filling the widget.
 */
#pragma once
// A browser on Qt WebEngine.

#include <QString>

#include "tools/web/embedded_browser.h"

class QWebEngineView;

namespace pannorix {

class WebEngineBrowser : public EmbeddedBrowser {
  public:
    explicit WebEngineBrowser(QWidget* parent);
    void navigate(const QUrl& address) override;

  private:
    QWebEngineView* view_;
    // The engine's own default encoding, restored for web addresses.
    QString web_default_encoding_;
};

}  // namespace pannorix
