#include "tools/web/engine/web_engine_plugin.h"

#include "tools/web/engine/web_engine_browser.h"

namespace pannorix {

EmbeddedBrowser* WebEnginePlugin::create_browser(QWidget* parent) {
    return new WebEngineBrowser(parent);
}

}  // namespace pannorix
