#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace pannorix {
namespace {

constexpr std::string_view head_end = "\r\n\r\n";
constexpr std::size_t max_head_bytes = 64 * 1024;
constexpr int read_timeout_ms = 5000;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("loopback HTTP server: ") + what + ": " +
                             std::strerror(errno));
}

// A TCP socket bound to 127.0.0.1:port (0 = any free port); returns the bound port.
int bind_loopback(int socket_fd, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        fail("bind");
    }
    socklen_t length = sizeof address;
    if (getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        fail("getsockname");
    }
    return ntohs(address.sin_port);
}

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
            return "Status";
    }
}

std::string serialise(const CannedResponse& response) {
    std::string text = "HTTP/1.0 " + std::to_string(response.status) + " ";
    text += reason_phrase(response.status);
    text += "\r\nContent-Type: text/html";
    if (!response.charset.empty()) text += "; charset=" + response.charset;
    text += "\r\nContent-Length: " + std::to_string(response.body.size());
    text += "\r\nConnection: close\r\n";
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
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The request target of "GET /path?query HTTP/1.0" without its query: "/path".
std::string request_path(const std::string& request_head) {
    const std::size_t start = request_head.find(' ');
    if (start == std::string::npos) return {};
    const std::size_t end = request_head.find_first_of(" ?\r", start + 1);
    return request_head.substr(start + 1, end - start - 1);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) fail("socket");
    port_ = bind_loopback(listener_, 0);
    if (listen(listener_, SOMAXCONN) != 0) fail("listen");
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) fail("pipe");
    wake_read_ = wake[0];
    wake_write_ = wake[1];
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    [[maybe_unused]] const ssize_t written = write(wake_write_, &stop, 1);
    thread_.join();
    for (const int connection : unanswered_connections_) close(connection);
    close(wake_read_);
    close(wake_write_);
    close(listener_);
}

std::string LoopbackHttpServer::base_url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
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
    while (wait_readable(listener_, -1)) {
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        bool silent;
        {
            const std::lock_guard lock(mutex_);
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
        if (head.size() > max_head_bytes || !wait_readable(connection, read_timeout_ms)) {
            return {};
        }
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return {};
        head.append(buffer, static_cast<std::size_t>(received));
    }
    head.resize(head.find(head_end) + head_end.size());
    return head;
}

CannedResponse LoopbackHttpServer::response_for(const std::string& request_head) const {
    const std::lock_guard lock(mutex_);
    const auto found = path_responses_.find(request_path(request_head));
    return found != path_responses_.end() ? found->second : default_response_;
}

bool LoopbackHttpServer::wait_readable(int fd, int timeout_ms) const {
    pollfd watched[] = {{fd, POLLIN, 0}, {wake_read_, POLLIN, 0}};
    for (;;) {
        const int ready = poll(watched, 2, timeout_ms);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
    }
}

int refused_port() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) fail("socket");
    const int port = bind_loopback(probe, 0);
    close(probe);
    return port;
}

}  // namespace pannorix
