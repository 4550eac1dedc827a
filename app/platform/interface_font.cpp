/*
 * Makes the Chinese families the application font, and gives back the font files' resident pages
 * once the first window has painted. release_font_pages_after_first_paint installs a one-shot
 * watcher on the window. On the window's first paint event the watcher removes itself, queues the
 * release and deletes itself. is_font_file picks the font files by their extension.
 */
#include "app/platform/interface_font.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cctype>

#include "base/platform/resident_pages.h"

namespace pannorix {

void use_chinese_interface_font() {
    QFont font = QApplication::font();
    QStringList families;
    // The old default family goes last, so it stays the final fallback.
    for (const char* family : chinese_interface_families) families.append(family);
    families.append(font.family());
    font.setFamilies(families);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

namespace {

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's children are drawn after the window itself.
            QTimer::singleShot(0, [] { release_file_pages(is_font_file); });
            // deleteLater, since the watcher is still inside its own eventFilter call.
            deleteLater();
        }
        // Returning false lets every event, the paint included, reach the window.
        return false;
    }
};

}  // namespace

void release_font_pages_after_first_paint(QWidget& window) {
    // Parented to the window, so the watcher goes with the window even if no paint ever comes.
    window.installEventFilter(new FirstPaintWatcher(&window));
}

bool is_font_file(std::string_view path) {
    static constexpr std::array<std::string_view, 4> extensions{".ttf", ".ttc", ".otf", ".otc"};
    // Only the text from the last dot counts: "font.TTC" gives ".TTC", which matches ".ttc". A
    // path with no dot is not a font. A dot only in a directory name yields a long tail that fails
    // the size test.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = path.substr(dot);
    return std::any_of(extensions.begin(), extensions.end(), [extension](std::string_view known) {
        return extension.size() == known.size() &&
               std::equal(known.begin(), known.end(), extension.begin(), [](char a, char b) {
                   // Only the path's character is lowered, because the known extensions are
                   // already lowercase.
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

}  // namespace pannorix
