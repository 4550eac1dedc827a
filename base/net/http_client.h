#pragma once
// The blocking HTTP GET behind Platform::http_get: a plain browser-like request with
// time-outs and a size cap, so that no page can hang the program or exhaust its memory.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/platform/platform.h"

namespace pannorix {

struct HttpOptions {
    long connect_timeout_ms = 3000;
    long total_timeout_ms = 8000;
    std::size_t max_body_bytes = 8u << 20;
};

// Fetches url (after encode_address) and returns the body whatever the status. A failed
// connection, a time-out, a body above the cap or an address that is not http(s) gives
// transferred=false and an empty body. Safe to call from several threads at once.
HttpResponse http_get_blocking(const std::string& url, const HttpOptions& options = {});

// Percent-encodes (%XX, upper-case hex) the bytes that may not stand in an address:
// space, control bytes and bytes 0x80 and above. Every other byte, '%' included, is kept,
// so an address that is already encoded passes unchanged.
std::string encode_address(std::string_view url);

}  // namespace pannorix
