#include "app/counter/counter_loader.h"

#include <QThread>
#include <memory>
#include <optional>
#include <utility>

#include "base/net/http_client.h"

namespace pannorix {

CounterPageLoader::CounterPageLoader(std::string url, QObject* parent)
    : QObject(parent), url_(std::move(url)) {}

void CounterPageLoader::reload() {
    if (!page_.begin_load()) return;
    auto outcome = std::make_shared<std::optional<std::string>>();
    // The worker owns nothing of this object: if the loader is gone when the fetch ends,
    // the queued hand-over is dropped and the thread still cleans itself up.
    QThread* worker = QThread::create(
        [url = url_, outcome] { *outcome = loaded_document(http_get_blocking(url)); });
    connect(worker, &QThread::finished, this, [this, outcome] {
        page_.end_load(std::move(*outcome));
        emit loaded();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

}  // namespace pannorix
