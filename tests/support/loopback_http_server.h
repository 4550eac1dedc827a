#pragma once
// A small HTTP server on 127.0.0.1 for tests. It serves canned responses from its own
// thread, one connection at a time, and records the head of every request it reads.

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "loopback_listener.h"

namespace pannorix {

struct CannedResponse {
    CannedResponse() = default;
    CannedResponse(int status, std::string body, std::string charset = {},
                   std::vector<std::string> headers = {})
        : status(status),
          body(std::move(body)),
          charset(std::move(charset)),
          headers(std::move(headers)) {}

    int status = 200;
    std::string body;
    // When set, the page is declared as "Content-Type: text/html; charset=<charset>";
    // otherwise as plain "Content-Type: text/html".
    std::string charset;
    // Further header lines, each "Name: value" without a line end.
    std::vector<std::string> headers;
};

class LoopbackHttpServer {
  public:
    // Binds a free port on 127.0.0.1 and starts serving; throws std::runtime_error when
    // the socket cannot be set up.
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return listener_.port(); }
    // "http://127.0.0.1:PORT", without a trailing slash.
    std::string base_url() const;

    // The response for every path that has none of its own.
    void set_response(CannedResponse response);
    // The response for one path; the query string of a request is ignored when matching.
    void set_response_for(const std::string& path, CannedResponse response);
    // Replaces only the body of the response for every other path.
    void set_body(std::string body);
    // While silent, connections are accepted and then left unanswered until the server stops.
    void set_silent(bool silent);

    // The head of each request received so far (request line and header lines, as sent,
    // through the empty line), oldest first.
    std::vector<std::string> requests() const;

  private:
    void serve();
    void answer(int connection);
    std::string read_request_head(int connection) const;
    CannedResponse response_for(const std::string& request_head) const;

    LoopbackListener listener_;

    mutable std::mutex mutex_;
    CannedResponse default_response_;
    std::map<std::string, CannedResponse> path_responses_;
    std::vector<std::string> requests_;
    bool silent_ = false;

    std::vector<int> unanswered_connections_;  // touched by the server thread only
    std::thread thread_;
};

}  // namespace pannorix
