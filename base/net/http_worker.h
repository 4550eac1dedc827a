#pragma once
// One thread that runs the program's HTTP requests one after another. It is started by
// the first request and then sleeps until the next one, so an idle program creates no
// threads and wakes for nothing.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "base/net/http_client.h"

namespace pannorix {

class HttpWorker {
  public:
    // Runs on the worker thread when a request has ended.
    using Finished = std::function<void(HttpResponse)>;

    HttpWorker() = default;
    // Abandons the transfer in flight, drops the requests still queued (their Finished is
    // never called) and waits for the thread.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpRequest request, Finished finished);

  private:
    struct Job {
        HttpRequest request;
        Finished finished;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

}  // namespace pannorix
