#pragma once
// The embedded browser, a capability interface beside Platform (base/platform/platform.h):
// the seam between the windows and the web engine. The engine lives in a library of its
// own that the program loads the first time a window needs a browser, so start-up never
// pays for it. These classes carry no meta-object: the library implements them without
// linking anything of the program.

#include <QWidget>
#include <QtPlugin>

class QUrl;

namespace pannorix {

// A widget that shows web pages.
class EmbeddedBrowser : public QWidget {
  public:
    using QWidget::QWidget;
    // Loads and shows the page at the address: a local file or a web address.
    virtual void navigate(const QUrl& address) = 0;
};

class BrowserFactory {
  public:
    virtual ~BrowserFactory() = default;
    virtual EmbeddedBrowser* create_browser(QWidget* parent) = 0;
};

}  // namespace pannorix

#define PANNORIX_BROWSER_FACTORY_IID "org.pannorix.BrowserFactory/1"
Q_DECLARE_INTERFACE(pannorix::BrowserFactory, PANNORIX_BROWSER_FACTORY_IID)
