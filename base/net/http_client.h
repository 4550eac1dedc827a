#pragma once
// The blocking HTTP GET behind Platform::http_request: a plain browser-like request with
// time-outs and size caps, so that no page can hang the program or exhaust its memory.

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/platform/platform.h"

namespace pannorix {

struct HttpOptions {
    long connect_timeout_ms = 3000;
    long total_timeout_ms = 8000;
    std::size_t max_body_bytes = 8u << 20;
    std::size_t max_header_bytes = 64u << 10;
    // When set, the transfer is abandoned (as a transfer error) soon after it turns true.
    const std::atomic<bool>* cancelled = nullptr;
};

// Fetches request.url (after encode_address), sending request.headers after the usual
// fields, and returns the status, header fields and body whatever the status. A failed
// connection, a time-out, a body or head above its cap, a cancelled transfer or an
// address that is not http(s) gives transferred=false and nothing else. Safe to call
// from several threads at once.
HttpResponse http_get_blocking(const HttpRequest& request, const HttpOptions& options = {});
HttpResponse http_get_blocking(const std::string& url, const HttpOptions& options = {});

// Percent-encodes (%XX, upper-case hex) the bytes that may not stand in an address:
// space, control bytes and bytes 0x80 and above. Every other byte, '%' included, is kept,
// so an address that is already encoded passes unchanged.
std::string encode_address(std::string_view url);

}  // namespace pannorix
