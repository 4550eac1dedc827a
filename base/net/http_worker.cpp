#include "base/net/http_worker.h"

#include <utility>

#include "base/net/curl_library.h"

namespace pannorix {

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    cancelled_ = true;
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void HttpWorker::submit(HttpRequest request, Finished finished) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(request), std::move(finished)});
        if (!thread_.joinable()) thread_ = std::thread(&HttpWorker::run, this);
    }
    wake_.notify_one();
}

void HttpWorker::run() {
    HttpOptions options;
    options.cancelled = &cancelled_;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        HttpResponse response = http_get_blocking(job.request, options);
        // Requests are minutes apart; the TLS stack need not stay resident in between.
        release_http_library_pages();
        // A request abandoned on the way out is not reported as a failure to anyone.
        if (cancelled_) return;
        job.finished(std::move(response));
    }
}

}  // namespace pannorix
