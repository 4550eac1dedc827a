#include "loopback_http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace pannorix {
namespace {

constexpr std::string_view head_end = "\r\n\r\n";
constexpr std::size_t max_head_bytes = 64 * 1024;
constexpr int read_timeout_ms = 5000;

std::string_view reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            // A status not listed still yields a well-formed status line, with the word Status as
            // its reason.
            return "Status";
    }
}

std::string serialise(const CannedResponse& response) {
    std::string text = "HTTP/1.0 " + std::to_string(response.status) + " ";
    text += reason_phrase(response.status);
    text += "\r\nContent-Type: text/html";
    if (!response.charset.empty()) text += "; charset=" + response.charset;
    // The length always comes from the body, so a canned body never needs a hand-kept
    // Content-Length.
    text += "\r\nContent-Length: " + std::to_string(response.body.size());
    text += "\r\nConnection: close\r\n";
    // Extra headers follow Connection: close, so one that repeats an earlier name appears twice
    // rather than replacing it.
    for (const std::string& header : response.headers) text += header + "\r\n";
    text += "\r\n";
    text += response.body;
    return text;
}

// The client may hang up early (a body above its cap); that ends the send quietly.
void send_all(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // The function has no result, so a failed or zero-byte send just ends the response.
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : listener_("loopback HTTP server") {
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    listener_.stop();
    thread_.join();
    for (const int connection : unanswered_connections_) close(connection);
}

std::string LoopbackHttpServer::base_url() const {
    return "http://127.0.0.1:" + std::to_string(listener_.port());
}

void LoopbackHttpServer::set_response(CannedResponse response) {
    const std::lock_guard lock(mutex_);
    default_response_ = std::move(response);
}

void LoopbackHttpServer::set_response_for(const std::string& path, CannedResponse response) {
    const std::lock_guard lock(mutex_);
    path_responses_[path] = std::move(response);
}

void LoopbackHttpServer::set_body(std::string body) {
    const std::lock_guard lock(mutex_);
    default_response_.body = std::move(body);
}

void LoopbackHttpServer::set_silent(bool silent) {
    const std::lock_guard lock(mutex_);
    silent_ = silent;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::serve() {
    for (;;) {
        const int connection = listener_.accept_connection();
        if (connection < 0) return;
        bool silent;
        {
            const std::lock_guard lock(mutex_);
            // silent_ is read once per accepted connection, so changing it affects only
            // connections accepted afterwards.
            silent = silent_;
        }
        if (silent) {
            unanswered_connections_.push_back(connection);
        } else {
            answer(connection);
            close(connection);
        }
    }
}

void LoopbackHttpServer::answer(int connection) {
    std::string head = read_request_head(connection);
    // A head that timed out, grew past the cap or was cut off gets no response and is not
    // recorded.
    if (head.empty()) return;
    const CannedResponse response = response_for(head);
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(head));
    }
    send_all(connection, serialise(response));
}

std::string LoopbackHttpServer::read_request_head(int connection) const {
    std::string head;
    char buffer[4096];
    while (head.find(head_end) == std::string::npos) {
        if (head.size() > max_head_bytes || !listener_.wait_readable(connection, read_timeout_ms)) {
            return {};
        }
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return {};
        head.append(buffer, static_cast<std::size_t>(received));
    }
    // Drops any bytes read past the blank line, such as the start of a body, so only the head is
    // recorded and matched.
    head.resize(head.find(head_end) + head_end.size());
    return head;
}

CannedResponse LoopbackHttpServer::response_for(const std::string& request_head) const {
    const std::lock_guard lock(mutex_);
    const auto found = path_responses_.find(request_path(request_head));
    // Returns a copy taken under the lock, so later set_ calls from the test thread cannot change
    // the response while it is sent.
    return found != path_responses_.end() ? found->second : default_response_;
}

}  // namespace pannorix
