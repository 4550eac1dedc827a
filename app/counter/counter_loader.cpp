#include "app/counter/counter_loader.h"

#include <QPointer>
#include <utility>

#include "base/platform/platform.h"

namespace pannorix {

CounterPageLoader::CounterPageLoader(std::string url, Platform& platform, QObject* parent)
    : QObject(parent), url_(std::move(url)), platform_(platform) {}

void CounterPageLoader::reload() {
    if (!page_.begin_load()) return;
    // The answer may come after the main window, and this loader with it, is gone.
    platform_.http_get(url_, [loader = QPointer<CounterPageLoader>(this)](HttpResponse response) {
        if (!loader) return;
        loader->page_.end_load(loaded_document(response));
        emit loader->loaded();
    });
}

}  // namespace pannorix
