/*
 * Runs one loopback server whose connections each misbehave in the way the first path segment
 * names, so a test can aim a client at base_url(attack) and check how it copes. The constructor
 * prebuilds the gzip payload and starts serve on its own thread; serve accepts until the listener
 * stops and hands each connection to a new thread that runs attack and then closes the socket.
 * attack reads the request head, matches the path against every_attack, counts the hit under
 * mutex_ for requests, and writes the chosen response with send_all. Stopping the listener wakes
 * every wait and pause, so the destructor can join the accept thread and then every connection
 * thread.
 */
#include "hostile_http_server.h"

#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace pannorix {
namespace {

// 100 MiB, that is 104857600 bytes, used both as the declared length of huge_body and as the
// uncompressed size of the gzip payload.
constexpr std::size_t huge_body_bytes = 100u << 20;
// 102400 bytes; divided by the three bytes of "<b>" it gives 34133 tags, 102399 bytes of nesting.
constexpr int nested_bold_bytes = 100 << 10;
// Each repetition is the 15 bytes "<table><tr><td>", so the count label grows to 45000 bytes.
constexpr int nested_tables = 3000;
constexpr std::string_view label_start = "<LABEL style=\"COLOR: yellow\" id=zxrsts>";

// A counter page whose counter DIV holds `inside` and then a label showing the count.
std::string counter_page(std::string_view inside, std::string_view count) {
    return "<html><body><div id=\"25\">" + std::string(inside) + std::string(label_start) +
           std::string(count) + "</LABEL></div></body></html>";
}

// What a page that must not be taken for an answer holds: the status service's exact
// online reply, or a counter page that shows a count. A client that read it anyway would
// show "online" or a number; a client that took the failure for "newer" would ask.
std::string tempting_body(std::string_view path) {
    // Only a path containing the status query gets the status reply; every other path gets a
    // counter page showing 13.
    const bool status_query = path.find("/muliuserstatus.aw") != std::string_view::npos;
    return status_query ? "online[0]=1;" : counter_page({}, "13");
}

// Every response is HTTP/1.0 with Connection: close, so the end of the stream ends the body when
// no length is given; each extra field passed in must end with CRLF.
std::string head(std::string_view status_line, std::string_view fields = {}) {
    return "HTTP/1.0 " + std::string(status_line) + "\r\nContent-Type: text/html\r\n" +
           std::string(fields) + "Connection: close\r\n\r\n";
}

std::string whole_response(std::string_view status_line, std::string_view body) {
    return head(status_line, "Content-Length: " + std::to_string(body.size()) + "\r\n") +
           std::string(body);
}

std::string redirect(std::string_view location, std::string_view body) {
    return head("302 Found", "Location: " + std::string(location) +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") +
           std::string(body);
}

// 100 MB of zeros, gzip-compressed once for every server of the process.
const std::string& gzip_bomb() {
    // Built once in a function-local static, so all connection threads share one payload and only
    // the first caller pays for compression.
    static const std::string compressed = [] {
        z_stream stream{};
        // A window of 15 plus 16 asks zlib for a gzip header and trailer instead of a zlib
        // wrapper.
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::runtime_error("hostile HTTP server: deflateInit2 failed");
        }
        std::string zeros(1u << 20, '\0');
        std::string out;
        char buffer[1u << 16];
        // Feeds one 1 MiB block of zeros per pass for 100 passes, then a 101st pass at fed ==
        // huge_body_bytes with no input and Z_FINISH to flush the stream.
        for (std::size_t fed = 0; fed <= huge_body_bytes; fed += zeros.size()) {
            const bool last = fed == huge_body_bytes;
            stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
            stream.avail_in = last ? 0 : static_cast<uInt>(zeros.size());
            // Output is drained in 64 KiB pieces until deflate leaves room in the buffer, which
            // means it has nothing more to write for this input.
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer);
                stream.avail_out = sizeof buffer;
                deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
                out.append(buffer, sizeof buffer - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        return out;
    }();
    return compressed;
}

std::string repeated(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

std::string_view attack_name(HostileAttack attack) {
    switch (attack) {
        case HostileAttack::silent:
            return "silent";
        case HostileAttack::drip:
            return "drip";
        case HostileAttack::not_found:
            return "not-found";
        case HostileAttack::server_error:
            return "server-error";
        case HostileAttack::huge_body:
            return "huge-body";
        case HostileAttack::endless_chunks:
            return "endless-chunks";
        case HostileAttack::garbage:
            return "garbage";
        case HostileAttack::zero_bytes:
            return "zero-bytes";
        case HostileAttack::redirect_loop:
            return "redirect-loop";
        case HostileAttack::redirect_file:
            return "redirect-file";
        case HostileAttack::gzip_bomb:
            return "gzip-bomb";
        case HostileAttack::nested_page:
            return "nested-page";
        case HostileAttack::rich_text_bomb:
            return "rich-text-bomb";
    }
    return {};
}

const std::vector<HostileAttack>& every_attack() {
    static const std::vector<HostileAttack> attacks = [] {
        std::vector<HostileAttack> all;
        // Relies on the enumerators running contiguously from zero to rich_text_bomb, which also
        // lets request_counts_ be indexed by the enum value.
        for (int i = 0; i <= static_cast<int>(HostileAttack::rich_text_bomb); ++i) {
            all.push_back(static_cast<HostileAttack>(i));
        }
        return all;
    }();
    return attacks;
}

HostileHttpServer::HostileHttpServer()
    : listener_("hostile HTTP server"), request_counts_(every_attack().size(), 0) {
    // Made before serving, so that a client's time-out never pays for it.
    gzip_bomb();
    thread_ = std::thread([this] { serve(); });
}

HostileHttpServer::~HostileHttpServer() {
    listener_.stop();
    thread_.join();
    // stop leaves the wake pipe readable, so every blocked wait or pause in a connection thread
    // returns false and these joins finish.
    for (std::thread& connection : connections_) connection.join();
}

std::string HostileHttpServer::base_url(HostileAttack attack) const {
    return "http://127.0.0.1:" + std::to_string(listener_.port()) + "/" +
           std::string(attack_name(attack));
}

int HostileHttpServer::requests(HostileAttack attack) const {
    const std::lock_guard lock(mutex_);
    return request_counts_[static_cast<std::size_t>(attack)];
}

void HostileHttpServer::serve() {
    for (;;) {
        const int connection = listener_.accept_connection();
        if (connection < 0) return;
        const std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] {
            attack(connection);
            close(connection);
        });
    }
}

void HostileHttpServer::attack(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // Gives up when the head passes 64 KiB, when five seconds pass without data, or when the
        // server stops; the connection is then closed unanswered.
        if (request.size() > 65536 || !listener_.wait_readable(connection, 5000)) return;
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) return;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    const std::string path = request_path(request);
    const auto named = std::find_if(every_attack().begin(), every_attack().end(), [&](auto a) {
        const std::string prefix = "/" + std::string(attack_name(a));
        // A match needs the whole segment, so "/drip" and "/drip/x" pick drip while "/dripx"
        // matches nothing.
        return path == prefix || path.starts_with(prefix + "/");
    });
    // Unknown paths get an empty 404 and are not counted.
    if (named == every_attack().end()) {
        send_all(connection, whole_response("404 Not Found", {}));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ++request_counts_[static_cast<std::size_t>(*named)];
    }

    switch (*named) {
        case HostileAttack::silent:
            // Blocks until the server stops; the pause result is ignored because the connection is
            // closed either way.
            listener_.pause(-1);
            return;
        case HostileAttack::drip: {
            const std::string response = whole_response("200 OK", tempting_body(path));
            for (const char byte : response) {
                // Each byte is followed by a one-second pause that ends early, and the loop with
                // it, when the server stops.
                if (!send_all(connection, std::string_view(&byte, 1)) || !listener_.pause(1000))
                    return;
            }
            return;
        }
        case HostileAttack::not_found:
            send_all(connection, whole_response("404 Not Found", tempting_body(path)));
            return;
        case HostileAttack::server_error:
            send_all(connection, whole_response("500 Internal Server Error", tempting_body(path)));
            return;
        case HostileAttack::huge_body: {
            if (!send_all(connection,
                          head("200 OK",
                               "Content-Length: " + std::to_string(huge_body_bytes) + "\r\n"))) {
                return;
            }
            const std::string block(1u << 16, 'a');
            // 1600 blocks of 64 KiB make exactly the declared length.
            for (std::size_t sent = 0; sent < huge_body_bytes; sent += block.size()) {
                if (!send_all(connection, block)) return;
            }
            return;
        }
        case HostileAttack::endless_chunks: {
            std::string response =
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                "Transfer-Encoding: chunked\r\n\r\n";
            if (!send_all(connection, response)) return;
            // Each chunk announces 1000 in hex, that is 4096 bytes of 'c', and the loop ends only
            // when a send fails because the client left or the server stopped.
            const std::string chunk = "1000\r\n" + std::string(0x1000, 'c') + "\r\n";
            while (send_all(connection, chunk)) {
            }
            return;
        }
        case HostileAttack::garbage:
            // The explicit length of 25 keeps the leading NUL byte and everything after it in the
            // view.
            send_all(connection, std::string_view("\x00\xff\xfe garbage \r\n\r\n\x1b[2J<html", 25));
            return;
        case HostileAttack::zero_bytes:
            return;
        case HostileAttack::redirect_loop:
            send_all(connection,
                     redirect("http://127.0.0.1:" + std::to_string(listener_.port()) + path,
                              tempting_body(path)));
            return;
        case HostileAttack::redirect_file:
            send_all(connection, redirect("file:///etc/passwd", tempting_body(path)));
            return;
        case HostileAttack::gzip_bomb:
            send_all(connection, head("200 OK", "Content-Encoding: gzip\r\nContent-Length: " +
                                                    std::to_string(gzip_bomb().size()) + "\r\n") +
                                     gzip_bomb());
            return;
        case HostileAttack::nested_page:
            send_all(connection,
                     whole_response("200 OK",
                                    counter_page(repeated("<b>", nested_bold_bytes / 3), "42")));
            return;
        case HostileAttack::rich_text_bomb:
            send_all(connection,
                     whole_response("200 OK",
                                    counter_page({}, repeated("<table><tr><td>", nested_tables))));
            return;
    }
}

bool HostileHttpServer::send_all(int connection, std::string_view bytes) const {
    while (!bytes.empty()) {
        // Waits for room, so that a stopping server does not sit in a blocked send.
        if (!listener_.wait_writable(connection)) return false;
        const ssize_t sent =
            send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A full send buffer or an interrupted call goes back to waiting; any other error, or a
        // send of zero bytes, ends the attack.
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace pannorix
