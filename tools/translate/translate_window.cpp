/*
 * Shows the translation page from endpoints in an embedded browser, with four background-filled
 * panels laid over the browser's edges.
 */
#include "tools/translate/translate_window.h"

#include <QUrl>

#include "base/endpoints/endpoints.h"
#include "tools/web/embedded_browser.h"
#include "tools/web/web_library.h"
#include "ui/form/control_factory.h"

namespace pannorix {
namespace {

using enum ControlKind;

// Four plain panels laid over the browser's edges; they reach past the window's own.
constexpr ControlRow frame_panels[] = {
    {"外形框1", shape_box, nullptr, "", 8, 359, 1040, 88},
    {"外形框2", shape_box, nullptr, "", 1014, 8, 58, 440},
    {"外形框3", shape_box, nullptr, "", 0, -6, 1040, 16},
    {"外形框4", shape_box, nullptr, "", -8, 8, 18, 440},
};

}  // namespace

// Uses the browsers from web_browsers().
TranslateWindow::TranslateWindow(Platform& platform) : TranslateWindow(platform, web_browsers()) {}

TranslateWindow::TranslateWindow(Platform&, BrowserFactory& browsers)
    : SubWindow("百度翻译", 1030, 398) {
    // Placed before the panels are created, so those later siblings stack above it and cover its
    // edges.
    EmbeddedBrowser* browser = place_browser(browsers, this, QRect(8, 8, 1024, 352));
    create_controls(this, frame_panels);
    for (const ControlRow& row : frame_panels) {
        auto* panel = findChild<QWidget*>(QString::fromUtf8(row.name));
        // Without a filled background a panel would be transparent and the browser would show
        // through.
        panel->setAutoFillBackground(true);
    }
    browser->navigate(QUrl(QString::fromStdString(endpoints::translate_url())));
}

}  // namespace pannorix
