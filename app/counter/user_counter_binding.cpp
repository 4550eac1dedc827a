#include "app/counter/user_counter_binding.h"

#include <QLabel>
#include <QTimer>

#include "app/counter/counter_loader.h"
#include "base/endpoints/endpoints.h"
#include "ui/qt_text.h"
#include "ui/widgets/caption_fit.h"
#include "ui/widgets/label_text.h"

namespace pannorix {

namespace {

// The line's gap of six spaces holds the count. In a font whose spaces are half as wide
// as a Chinese character the gap is as wide as the count's label, so "位" follows it; a
// proportional font's narrow spaces would let the number run over "位".
void set_count_line_font(QWidget& main_window) {
    auto* line = main_window.findChild<QLabel*>(QString::fromUtf8("透明标签31"));
    QFont font = line->font();
    font.setFamilies({"WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC", "SimSun", "monospace"});
    font.setStyleHint(QFont::Monospace);
    line->setFont(font);
}

}  // namespace

void bind_user_counter(QWidget& main_window, QTimer& counter_timer, Platform& platform) {
    set_count_line_font(main_window);
    auto* label = main_window.findChild<QLabel*>(QString::fromUtf8("透明标签29"));
    const QFont count_font = label->font();
    // The page is opened with the window, as a browser control loads its start page when
    // it is created, so the first tick may already find it.
    auto* loader = new CounterPageLoader(endpoints::counter_url(), platform, &main_window);
    QObject::connect(&counter_timer, &QTimer::timeout, label, [loader, label, count_font] {
        const QString count = qt_text(loader->user_count());
        const bool changed = count != label->text();
        set_label_text(*label, count);
        // A count too long for its label is set smaller rather than cut; the font is
        // chosen again only when the count changes, not on every tick.
        if (changed) {
            label->setFont(count_font);
            fit_caption(label);
        }
        loader->fetch_if_due();
    });
}

}  // namespace pannorix
