/*
 * Tracks one page load at a time and keeps its document as shared, immutable text, so holders of
 * an earlier copy keep it alive.
 */
#include "app/counter/counter_page.h"

#include <utility>

#include "app/counter/page_charset.h"

namespace pannorix {

bool CounterPage::begin_load() {
    // A second call while one load is in flight returns false and changes nothing.
    if (loading_) return false;
    loading_ = true;
    return true;
}

void CounterPage::end_load(std::optional<std::string> document) {
    loading_ = false;
    document_ = document ? std::make_shared<const std::string>(std::move(*document)) : nullptr;
}

std::optional<std::string> loaded_document(const HttpResponse& response) {
    if (!response.succeeded()) return std::nullopt;
    return page_as_utf8(response.body);
}

}  // namespace pannorix
