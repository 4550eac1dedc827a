// The HTTP client against a hostile server, with short time-outs: whatever the server
// does, the request ends, the body stays within its cap, and an answer that is no page
// (an error status, a redirect) is never taken for one. No attack slips past the rules
// that only http(s) is fetched and redirects are not followed.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/net/http_client.h"
#include "hostile_http_server.h"
#include "loopback_http_server.h"

namespace pannorix {
namespace {

HttpOptions short_options() {
    HttpOptions options;
    options.connect_timeout_ms = 1000;
    options.total_timeout_ms = 2000;
    return options;
}

TEST(HostileServerTest, EveryAttackEndsWithinTheTimeOutAndTheCap) {
    const struct {
        HostileAttack attack;
        bool transferred;
        long status;  // when transferred
    } cases[] = {
        {HostileAttack::silent, false, 0},          {HostileAttack::drip, false, 0},
        {HostileAttack::not_found, true, 404},      {HostileAttack::server_error, true, 500},
        {HostileAttack::huge_body, false, 0},       {HostileAttack::endless_chunks, false, 0},
        {HostileAttack::garbage, false, 0},         {HostileAttack::zero_bytes, false, 0},
        {HostileAttack::redirect_loop, true, 302},  {HostileAttack::redirect_file, true, 302},
        {HostileAttack::gzip_bomb, true, 200},      {HostileAttack::nested_page, true, 200},
        {HostileAttack::rich_text_bomb, true, 200},
    };
    HostileHttpServer server;
    const HttpOptions options = short_options();
    for (const auto& c : cases) {
        const std::string name(attack_name(c.attack));
        const HttpResponse response =
            http_get_blocking(server.base_url(c.attack) + "/page", options);
        EXPECT_EQ(response.transferred, c.transferred) << name;
        if (c.transferred) {
            EXPECT_EQ(response.status, c.status) << name;
        } else {
            EXPECT_TRUE(response.body.empty()) << name;
        }
        EXPECT_LE(response.body.size(), options.max_body_bytes) << name;
        // A redirect is answered, not followed.
        EXPECT_EQ(server.requests(c.attack), 1) << name;
    }
}

// We announce no compression, so the bomb arrives as its compressed bytes; a request
// that asks for gzip on its own gets the same bytes, never the inflated 100 MB.
TEST(HostileServerTest, AGzipBombStaysCompressedWhateverTheRequestAnnounces) {
    HostileHttpServer server;
    const std::string address = server.base_url(HostileAttack::gzip_bomb);
    const HttpResponse plain = http_get_blocking(address, short_options());
    const HttpResponse asking =
        http_get_blocking(HttpRequest{address, {{"Accept-Encoding", "gzip"}}}, short_options());
    for (const HttpResponse* response : {&plain, &asking}) {
        ASSERT_TRUE(response->succeeded());
        EXPECT_LT(response->body.size(), std::size_t{1} << 20);
        EXPECT_EQ(response->body.substr(0, 2), "\x1f\x8b");  // the gzip magic, as sent
    }
    EXPECT_EQ(plain.body, asking.body);

    LoopbackHttpServer loopback;
    http_get_blocking(loopback.base_url(), short_options());
    ASSERT_EQ(loopback.requests().size(), std::size_t{1});
    EXPECT_EQ(loopback.requests()[0].find("Accept-Encoding"), std::string::npos);
}

}  // namespace
}  // namespace pannorix
