#pragma once
// How politely the counter page is fetched: again only once the last answer allows it
// (its caching fields or the page's own refresh), and conditionally, so an unchanged
// page costs the host a bodiless 304.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform/platform.h"

namespace pannorix {

// The pace when the page states none.
inline constexpr std::chrono::seconds default_refetch_interval{60};

// How long after `response` arrived the page is fetched again: the longer of the
// response's freshness (Cache-Control max-age, or else Expires against Date) and the
// refresh interval the page itself declares; the default when neither gives a positive
// time (no-cache, no-store, max-age=0, a past Expires, a failed transfer). `now` stands
// in for a missing Date.
std::chrono::seconds refetch_interval(const HttpResponse& response,
                                      std::optional<std::chrono::seconds> page_refresh,
                                      std::chrono::system_clock::time_point now);

// The seconds of the first <meta http-equiv="refresh" content="N..."> in the page;
// nothing when it has none or its content does not start with a number.
std::optional<std::chrono::seconds> meta_refresh_interval(std::string_view page);

// An HTTP date in any of its three forms (IMF-fixdate, RFC 850, asctime).
std::optional<std::chrono::system_clock::time_point> parse_http_date(std::string_view text);

// What identifies the version of the page last received.
struct PageValidators {
    std::string etag;
    std::string last_modified;

    bool operator==(const PageValidators&) const = default;
};

PageValidators validators_of(const HttpResponse& response);
// If-None-Match and If-Modified-Since for the validators that are known.
std::vector<HttpHeader> conditional_headers(const PageValidators& validators);

}  // namespace pannorix
