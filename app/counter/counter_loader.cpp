#include "app/counter/counter_loader.h"

#include <QPointer>
#include <utility>

#include "app/counter/counter_page.h"
#include "app/counter/user_count.h"
#include "base/platform/platform.h"

namespace pannorix {

CounterPageLoader::CounterPageLoader(std::string url, Platform& platform, QObject* parent)
    : QObject(parent),
      url_(std::move(url)),
      platform_(platform),
      clock_([] { return std::chrono::steady_clock::now(); }) {
    reader_.setMaxThreadCount(1);
    reader_.setExpiryTimeout(-1);
    fetch();
}

// A reading still running holds the bytes, not this object; waiting here lets its
// hand-over find the loader alive, after which the posted hand-over is discarded with it.
CounterPageLoader::~CounterPageLoader() { reader_.waitForDone(); }

void CounterPageLoader::fetch_if_due() {
    if (state_ == State::idle && clock_() >= next_fetch_) fetch();
}

void CounterPageLoader::fetch() {
    state_ = State::fetching;
    const HttpRequest request{
        url_, page_bytes_ ? conditional_headers(validators_) : std::vector<HttpHeader>{}};
    // The answer may come after the main window, and this loader with it, is gone.
    platform_.http_request(request,
                           [loader = QPointer<CounterPageLoader>(this)](HttpResponse response) {
                               if (loader) loader->receive(std::move(response));
                           });
}

void CounterPageLoader::receive(HttpResponse response) {
    const bool unchanged = page_bytes_ && ((response.transferred && response.status == 304) ||
                                           (response.succeeded() && response.body == *page_bytes_));
    if (unchanged || !response.succeeded()) {
        if (!unchanged) {
            // As a browser shows no page after an error, a failed load leaves no count.
            user_count_.clear();
            page_bytes_.reset();
            page_refresh_.reset();
            validators_ = {};
        } else if (response.status != 304) {
            validators_ = validators_of(response);
        }
        finish(response);
        return;
    }
    state_ = State::reading;
    auto shared = std::make_shared<const HttpResponse>(std::move(response));
    reader_.start([this, shared] {
        Reading reading = read_page(*shared);
        QMetaObject::invokeMethod(
            this, [this, shared, reading = std::move(reading)] { finish_reading(reading, shared); },
            Qt::QueuedConnection);
    });
}

void CounterPageLoader::finish_reading(const Reading& reading,
                                       std::shared_ptr<const HttpResponse> response) {
    user_count_ = reading.user_count;
    page_refresh_ = reading.page_refresh;
    validators_ = validators_of(*response);
    // The bytes stay in the response that carried them.
    const std::string* body = &response->body;
    page_bytes_ = std::shared_ptr<const std::string>(response, body);
    finish(*response);
}

void CounterPageLoader::finish(const HttpResponse& response) {
    next_fetch_ =
        clock_() + refetch_interval(response, page_refresh_, std::chrono::system_clock::now());
    state_ = State::idle;
    emit loaded();
}

CounterPageLoader::Reading CounterPageLoader::read_page(const HttpResponse& response) {
    CounterPage page;
    page.begin_load();
    page.end_load(loaded_document(response));
    return {read_user_count(page), meta_refresh_interval(response.body)};
}

}  // namespace pannorix
