#pragma once
// Keeps the count of the counter page while the program runs. The page is fetched at
// start and then only as often as its answers allow, conditionally; a page whose bytes
// changed is read on a worker thread. No window ever waits for the network or the page.

#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/counter/fetch_policy.h"

namespace pannorix {

class Platform;

class CounterPageLoader : public QObject {
    Q_OBJECT
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Starts the first fetch at once.
    CounterPageLoader(std::string url, Platform& platform, QObject* parent);
    ~CounterPageLoader() override;

    // The count the page showed at its last load, as program text: empty before the first
    // load has been read, after a failed one and when the page lacks the counter.
    const std::string& user_count() const { return user_count_; }
    // True from a fetch's start until its outcome is in user_count().
    bool busy() const { return state_ != State::idle; }

    // Fetches the page again when the last answer's time has run out and nothing is in
    // flight; otherwise does nothing. Cheap enough for every tick.
    void fetch_if_due();

    // Tests move time on by hand.
    void set_clock(Clock clock) { clock_ = std::move(clock); }

  signals:
    // A fetch has ended and user_count() holds its outcome.
    void loaded();

  private:
    enum class State { idle, fetching, reading };
    // What a worker makes of a new page: the count, and the pace the page asks for.
    struct Reading {
        std::string user_count;
        std::optional<std::chrono::seconds> page_refresh;
    };
    static Reading read_page(const HttpResponse& response);

    void fetch();
    void receive(HttpResponse response);
    void finish(const HttpResponse& response);
    void finish_reading(const Reading& reading, std::shared_ptr<const HttpResponse> response);

    std::string url_;
    Platform& platform_;
    Clock clock_;
    State state_ = State::idle;
    std::chrono::steady_clock::time_point next_fetch_;
    std::string user_count_;
    // The last page read, so that the same bytes again or a 304 cost no reading.
    std::shared_ptr<const std::string> page_bytes_;
    std::optional<std::chrono::seconds> page_refresh_;
    PageValidators validators_;
    // One persistent thread, created by the first reading.
    QThreadPool reader_;
};

}  // namespace pannorix
