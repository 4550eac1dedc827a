#include "base/net/http_client.h"

#include <memory>
#include <utility>

#include "base/net/curl_library.h"

namespace pannorix {
namespace {

constexpr const char* user_agent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

using EasyHandle = std::unique_ptr<CURL, void (*)(CURL*)>;
using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

struct BodySink {
    std::string bytes;
    std::size_t limit;
};

struct HeadSink {
    std::vector<HttpHeader> fields;
    std::size_t bytes = 0;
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

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// libcurl hands over the head one line at a time. A status line starts a new head (an
// interim 1xx answer comes before the real one), so only the last head's fields remain.
std::size_t append_head_line(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<HeadSink*>(user);
    const std::size_t length = size * count;
    if (length > sink.limit - sink.bytes) return 0;
    sink.bytes += length;
    const std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        sink.fields.clear();
        return length;
    }
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        sink.fields.push_back({std::string(trimmed(line.substr(0, colon))),
                               std::string(trimmed(line.substr(colon + 1)))});
    }
    return length;
}

int check_cancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(user);
    return cancelled->load() ? 1 : 0;
}

bool fits_one_line(const HttpHeader& field) {
    for (const std::string* text : {&field.name, &field.value}) {
        if (text->find_first_of("\r\n") != std::string::npos) return false;
    }
    return !field.name.empty();
}

// Validators come from a server's earlier answer; one that would break the request's
// head is left out rather than sent.
HeaderList request_headers(const CurlLibrary& curl, const std::vector<HttpHeader>& extra) {
    std::vector<std::string> lines = {"Accept: */*", "Pragma: no-cache", "Cache-Control: no-cache"};
    for (const HttpHeader& field : extra) {
        if (fits_one_line(field)) lines.push_back(field.name + ": " + field.value);
    }
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        curl_slist* extended = curl.slist_append(list, line.c_str());
        if (extended == nullptr) {
            curl.slist_free_all(list);
            return HeaderList(nullptr, curl.slist_free_all);
        }
        list = extended;
    }
    return HeaderList(list, curl.slist_free_all);
}

}  // namespace

HttpResponse http_get_blocking(const HttpRequest& request, const HttpOptions& options) {
    const CurlLibrary* library = curl_library();
    if (library == nullptr) return {};
    const CurlLibrary& curl = *library;
    const EasyHandle handle(curl.easy_init(), curl.easy_cleanup);
    const HeaderList headers = request_headers(curl, request.headers);
    if (!handle || !headers) return {};

    const std::string address = encode_address(request.url);
    BodySink body{{}, options.max_body_bytes};
    HeadSink head{{}, 0, options.max_header_bytes};
    CURL* easy = handle.get();
    curl.easy_setopt(easy, CURLOPT_URL, address.c_str());
    // Only web addresses: a file:// or other scheme must not be read on a page's behalf.
    // Redirects stay off (libcurl's default) for the same reason.
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl.easy_setopt(easy, CURLOPT_USERAGENT, user_agent);
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // Signals would reach whichever thread runs the request; time-outs must not need them.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connect_timeout_ms);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.total_timeout_ms);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_body);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, append_head_line);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, &head);
    if (options.cancelled != nullptr) {
        curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, check_cancelled);
        curl.easy_setopt(easy, CURLOPT_XFERINFODATA, options.cancelled);
        curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    }

    // A transfer cut short leaves a partial body; it is dropped rather than taken as a page.
    if (curl.easy_perform(easy) != CURLE_OK) return {};

    HttpResponse response;
    response.transferred = true;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body.bytes);
    response.headers = std::move(head.fields);
    return response;
}

HttpResponse http_get_blocking(const std::string& url, const HttpOptions& options) {
    return http_get_blocking(HttpRequest{url, {}}, options);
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
