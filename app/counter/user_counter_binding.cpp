#include "app/counter/user_counter_binding.h"

#include <QLabel>
#include <QTimer>

#include "app/counter/counter_loader.h"
#include "app/counter/user_count.h"
#include "base/endpoints/endpoints.h"
#include "ui/qt_text.h"
#include "ui/widgets/label_text.h"

namespace pannorix {

void refresh_user_count(const CounterPage& page, QLabel& label) {
    set_label_text(label, qt_text(read_user_count(page)));
}

void bind_user_counter(QWidget& main_window, QTimer& counter_timer, Platform& platform) {
    auto* label = main_window.findChild<QLabel*>(QString::fromUtf8("透明标签29"));
    // The page is opened with the window, as a browser control loads its start page when
    // it is created, so the first tick already finds it.
    auto* loader = new CounterPageLoader(endpoints::counter_url(), platform, &main_window);
    loader->reload();
    QObject::connect(&counter_timer, &QTimer::timeout, label, [loader, label] {
        refresh_user_count(loader->page(), *label);
        loader->reload();
    });
}

}  // namespace pannorix
