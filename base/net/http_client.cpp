#include "base/net/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace pannorix {
namespace {

constexpr const char* user_agent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

// curl_global_init is not thread-safe on every libcurl build, and the first request may
// come from a worker thread; a function-local static runs it exactly once.
bool curl_ready() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct EasyHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyHandleDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

struct BodySink {
    std::string bytes;
    std::size_t limit;
};

// Returning less than was offered makes libcurl abort the transfer, which is how a body
// above the cap is refused before it fills memory.
std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t length = size * count;
    if (length > sink.limit - sink.bytes.size()) return 0;
    sink.bytes.append(data, length);
    return length;
}

HeaderList request_headers() {
    curl_slist* list = nullptr;
    for (const char* header : {"Accept: */*", "Pragma: no-cache", "Cache-Control: no-cache"}) {
        curl_slist* extended = curl_slist_append(list, header);
        if (extended == nullptr) {
            curl_slist_free_all(list);
            return nullptr;
        }
        list = extended;
    }
    return HeaderList(list);
}

}  // namespace

HttpResponse http_get_blocking(const std::string& url, const HttpOptions& options) {
    if (!curl_ready()) return {};
    const EasyHandle handle(curl_easy_init());
    const HeaderList headers = request_headers();
    if (!handle || !headers) return {};

    const std::string address = encode_address(url);
    BodySink sink{{}, options.max_body_bytes};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // Only web addresses: a file:// or other scheme must not be read on a page's behalf.
    // Redirects stay off (libcurl's default) for the same reason.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, user_agent);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // Signals would reach whichever thread runs the request; time-outs must not need them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connect_timeout_ms);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.total_timeout_ms);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    // A transfer cut short leaves a partial body; it is dropped rather than taken as a page.
    if (curl_easy_perform(curl) != CURLE_OK) return {};

    HttpResponse response;
    response.transferred = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(sink.bytes);
    return response;
}

std::string encode_address(std::string_view url) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(url.size());
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        const bool may_stand = byte > 0x20 && byte < 0x7F;
        if (may_stand) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex_digits[byte >> 4];
            encoded += hex_digits[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace pannorix
