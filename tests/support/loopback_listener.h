#pragma once
// The listening end of a test server on 127.0.0.1, with a way to wake every thread that
// waits on it when the server stops.

#include <string>

namespace pannorix {

class LoopbackListener {
  public:
    // Binds a free port on 127.0.0.1 and listens; throws std::runtime_error (its message
    // beginning with `server`) when the socket cannot be set up.
    explicit LoopbackListener(const char* server);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int port() const { return port_; }
    // The next connection, or -1 once the listener stops.
    int accept_connection() const;
    // Wakes every wait: the byte written stays unread, so each waiting thread sees it.
    void stop() const;
    // Waits until fd is readable; false on time-out or once the listener stops.
    bool wait_readable(int fd, int timeout_ms) const;
    // Waits until fd can take more bytes; false once the listener stops.
    bool wait_writable(int fd) const;
    // Sleeps, but wakes at once when the listener stops; false then.
    bool pause(int milliseconds) const;

  private:
    int socket_ = -1;
    int port_ = 0;
    int wake_read_ = -1;
    int wake_write_ = -1;
};

// A port on 127.0.0.1 on which nothing listens, so that connecting to it is refused.
int refused_port();

// The request target of "GET /path?query HTTP/1.0" without its query: "/path".
std::string request_path(const std::string& request_head);

}  // namespace pannorix
