#pragma once
// Keeps the counter page loaded while the program runs: each fetch goes through the
// platform's asynchronous request and its document arrives on the GUI thread, so no
// window ever waits for the network.

#include <QObject>
#include <string>

#include "app/counter/counter_page.h"

namespace pannorix {

class Platform;

class CounterPageLoader : public QObject {
    Q_OBJECT
  public:
    CounterPageLoader(std::string url, Platform& platform, QObject* parent);

    const CounterPage& page() const { return page_; }
    // Fetches the page again unless a fetch is already in flight.
    void reload();

  signals:
    // A fetch has ended and page() holds its outcome.
    void loaded();

  private:
    std::string url_;
    Platform& platform_;
    CounterPage page_;
};

}  // namespace pannorix
