#pragma once
// A loopback HTTP server that attacks its client, for tests that check that no answer
// can hang the program, exhaust its memory or slip past its rules. The first segment of
// the request path names the attack, so one server serves them all at once and an
// address like base_url(attack) + "/muliuserstatus.aw" still picks one. Each connection
// is served on a thread of its own, so a slow attack never delays another.

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "loopback_listener.h"

namespace pannorix {

enum class HostileAttack {
    silent,          // accepts the connection and never answers
    drip,            // a plain page, one byte a second
    not_found,       // 404 with a page that names the version and holds a count
    server_error,    // 500, likewise
    huge_body,       // 200 with a 100 MB body
    endless_chunks,  // 200, chunked, chunks without end
    garbage,         // bytes that are no HTTP at all, then the connection closes
    zero_bytes,      // the connection closes without a byte sent
    redirect_loop,   // 302 to the same address
    redirect_file,   // 302 to file:///etc/passwd
    gzip_bomb,       // 200, Content-Encoding: gzip, 100 MB of zeros in about 100 KB
    nested_page,     // a counter page of 100 KB of nested <b> inside the counter's DIV
    rich_text_bomb,  // a counter page whose count label holds 3000 nested tables
};

// The attack's name in addresses: "silent", "drip", "not-found", ...
std::string_view attack_name(HostileAttack attack);

// Every attack, in declaration order.
const std::vector<HostileAttack>& every_attack();

class HostileHttpServer {
  public:
    // Binds a free port on 127.0.0.1 and starts serving; throws std::runtime_error when
    // the socket cannot be set up.
    HostileHttpServer();
    // Stops every attack under way: open connections are closed.
    ~HostileHttpServer();
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;

    // "http://127.0.0.1:PORT/<attack>", without a trailing slash.
    std::string base_url(HostileAttack attack) const;

    // How many requests have named the attack so far.
    int requests(HostileAttack attack) const;

  private:
    void serve();
    void attack(int connection);
    bool send_all(int connection, std::string_view bytes) const;

    LoopbackListener listener_;

    mutable std::mutex mutex_;
    std::vector<int> request_counts_;
    std::vector<std::thread> connections_;  // joined when the server stops
    std::thread thread_;
};

}  // namespace pannorix
