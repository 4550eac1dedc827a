#pragma once
// The entry point of the web-engine library.

#include <QObject>

#include "tools/web/embedded_browser.h"

namespace pannorix {

class WebEnginePlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PANNORIX_BROWSER_FACTORY_IID)
    Q_INTERFACES(pannorix::BrowserFactory)

  public:
    EmbeddedBrowser* create_browser(QWidget* parent) override;
};

}  // namespace pannorix
