#include "app/counter/user_counter_binding.h"

#include <QLabel>
#include <QTimer>

#include "app/counter/counter_loader.h"
#include "base/endpoints/endpoints.h"
#include "ui/qt_text.h"
#include "ui/widgets/label_text.h"

namespace pannorix {

void bind_user_counter(QWidget& main_window, QTimer& counter_timer, Platform& platform) {
    auto* label = main_window.findChild<QLabel*>(QString::fromUtf8("透明标签29"));
    // The page is opened with the window, as a browser control loads its start page when
    // it is created, so the first tick may already find it.
    auto* loader = new CounterPageLoader(endpoints::counter_url(), platform, &main_window);
    QObject::connect(&counter_timer, &QTimer::timeout, label, [loader, label] {
        set_label_text(*label, qt_text(loader->user_count()));
        loader->fetch_if_due();
    });
}

}  // namespace pannorix
