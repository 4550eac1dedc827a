#pragma once
// Finds and loads the web-engine library on first use.

#include <QRect>
#include <QString>

class QWidget;

namespace pannorix {

class BrowserFactory;
class EmbeddedBrowser;

// The browsers of the web-engine library, loaded the first time this is called. When
// the library cannot be loaded, the browsers it gives say so in place of a page.
BrowserFactory& web_browsers();

// The browsers of the first candidate that loads as the web-engine library; browsers
// that show why none did otherwise.
BrowserFactory& load_browsers(const QStringList& candidates);

// The browser control "超文本浏览框1" of a window, at its place.
EmbeddedBrowser* place_browser(BrowserFactory& browsers, QWidget* window, QRect geometry);

// Where the library is looked for: only absolute paths, beside the program first, then
// in the program's installed library folder.
QStringList web_library_candidates(const QString& program_directory);

// The engine refuses to start its sandbox as root; this lets it run there. Call before
// the application object is made.
void prepare_web_engine_environment();

}  // namespace pannorix
