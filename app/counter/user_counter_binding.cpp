#include "app/counter/user_counter_binding.h"

#include <QLabel>
#include <QTimer>

#include "app/counter/counter_loader.h"
#include "app/counter/user_count.h"
#include "app/endpoints/endpoints.h"
#include "app/main_window/main_window.h"
#include "app/platform/qt_platform.h"
#include "app/widgets/label_text.h"

namespace pannorix {

void refresh_user_count(const CounterPage& page, QLabel& label) {
    set_label_text(label, qt_text(read_user_count(page)));
}

void bind_user_counter(MainWindow& window) {
    auto* label = window.page(0)->findChild<QLabel*>(QString::fromUtf8("透明标签29"));
    // The page is opened with the window, as a browser control loads its start page when
    // it is created, so the first tick already finds it.
    auto* loader = new CounterPageLoader(endpoints::counter_url(), &window);
    loader->reload();
    QObject::connect(window.counter_timer(), &QTimer::timeout, label, [loader, label] {
        refresh_user_count(loader->page(), *label);
        loader->reload();
    });
}

}  // namespace pannorix
