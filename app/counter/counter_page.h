#pragma once
// The counter page as the program keeps it open while it runs: the document of its
// last load, reloaded with at most one request in flight.

#include <memory>
#include <optional>
#include <string>

#include "base/platform/platform.h"

namespace pannorix {

class CounterPage {
  public:
    // Starts a load unless one is in flight; true when the caller is to fetch the page.
    bool begin_load();
    // The outcome of the load in flight: the page as UTF-8, or nothing when it failed.
    // A failed load leaves no document, as a browser shows no page after an error.
    void end_load(std::optional<std::string> document);

    bool loading() const { return loading_; }
    // The last loaded document; empty while the first load runs and after a failed one.
    // A reload keeps the previous document until the new one has arrived.
    std::shared_ptr<const std::string> document() const { return document_; }

  private:
    bool loading_ = false;
    std::shared_ptr<const std::string> document_;
};

// What one fetch of the page gives: nothing for a failed transfer or a status outside
// 200-299, otherwise the body as UTF-8.
std::optional<std::string> loaded_document(const HttpResponse& response);

}  // namespace pannorix
