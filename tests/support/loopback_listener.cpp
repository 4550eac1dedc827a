/*
 * Wraps a listening TCP socket on a free loopback port together with a wake pipe that lets another
 * thread interrupt every blocking wait. accept_connection, wait_readable, wait_writable and pause
 * each poll alongside the pipe's read end, and stop writes one byte to it; that byte is never
 * read, so from then on each of them returns false or -1 at once.
 */
#include "loopback_listener.h"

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
#include <string>

namespace pannorix {
namespace {

[[noreturn]] void fail(const char* server, const char* what) {
    throw std::runtime_error(std::string(server) + ": " + what + ": " + std::strerror(errno));
}

// A TCP socket bound to a free port of 127.0.0.1; returns the bound port.
int bind_loopback(const char* server, int socket_fd) {
    // The zeroed address leaves the port at 0, so bind picks a free port, which getsockname then
    // reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        fail(server, "bind");
    }
    socklen_t length = sizeof address;
    if (getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        fail(server, "getsockname");
    }
    return ntohs(address.sin_port);
}

// Polls fd for events alongside the wake pipe; false once the pipe is readable.
bool wait_for(int fd, short events, int wake_fd, int timeout_ms) {
    pollfd watched[] = {{fd, events, 0}, {wake_fd, POLLIN, 0}};
    for (;;) {
        const int ready = poll(watched, 2, timeout_ms);
        if (ready < 0 && errno == EINTR) continue;
        // A timeout gives zero ready descriptors and so false; a readable pipe gives false even
        // when fd is ready too, so a stop wins over pending data.
        return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
    }
}

}  // namespace

LoopbackListener::LoopbackListener(const char* server) {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) fail(server, "socket");
    port_ = bind_loopback(server, socket_);
    if (listen(socket_, SOMAXCONN) != 0) fail(server, "listen");
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) fail(server, "pipe");
    wake_read_ = wake[0];
    wake_write_ = wake[1];
}

LoopbackListener::~LoopbackListener() {
    close(wake_read_);
    close(wake_write_);
    close(socket_);
}

int LoopbackListener::accept_connection() const {
    // An accept that fails, for example because the client already left, is retried while the
    // socket stays readable.
    while (wait_readable(socket_, -1)) {
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) return connection;
    }
    return -1;
}

void LoopbackListener::stop() const {
    const char stop = 's';
    [[maybe_unused]] const ssize_t written = write(wake_write_, &stop, 1);
}

bool LoopbackListener::wait_readable(int fd, int timeout_ms) const {
    return wait_for(fd, POLLIN, wake_read_, timeout_ms);
}

bool LoopbackListener::wait_writable(int fd) const { return wait_for(fd, POLLOUT, wake_read_, -1); }

bool LoopbackListener::pause(int milliseconds) const {
    pollfd watched[] = {{wake_read_, POLLIN, 0}};
    while (poll(watched, 1, milliseconds) < 0 && errno == EINTR) {
    }
    // True when the full time passed without a stop; with -1 it waits for a stop and then returns
    // false.
    return watched[0].revents == 0;
}

int refused_port() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) fail("refused port", "socket");
    const int port = bind_loopback("refused port", probe);
    // The port is left with nothing listening, so connecting to it is refused unless something
    // else binds it in the meantime.
    close(probe);
    return port;
}

std::string request_path(const std::string& request_head) {
    const std::size_t start = request_head.find(' ');
    if (start == std::string::npos) return {};
    // For "GET /a/b?x=1 HTTP/1.0" start is 3 and end is 8, giving "/a/b"; with no space, '?' or CR
    // after the path, npos makes substr take the rest of the head.
    const std::size_t end = request_head.find_first_of(" ?\r", start + 1);
    return request_head.substr(start + 1, end - start - 1);
}

}  // namespace pannorix
