/*
 * Checks http_get_blocking against a loopback server that records every request it receives: the
 * request line and fixed fields, address encoding, and how status, body and header fields come
 * back in HttpResponse. HttpOptions sets time-outs, head and body caps and a cancel flag, and the
 * tests drive each to its limit. transferred reports whether an answer arrived within those
 * limits, while succeeded is true for the 200 answers shown and false for 404, 500 and 301.
 * encode_address is also tested on its own.
 */
#include "base/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "loopback_http_server.h"

namespace pannorix {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// gtest builds a new fixture for each test, so every test starts with its own server and an empty
// request log.
class HttpClientTest : public ::testing::Test {
  protected:
    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, SendsAnHttp10RequestThatAsksForAnyTypeAndNoCachedCopy) {
    server.set_response({200, "hello"});

    const HttpResponse response = http_get_blocking(server.base_url() + "/page?id=7");

    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The request line uses HTTP/1.0 and the path with its query as given; each fixed field must
    // stand as a whole line between CR LF pairs.
    EXPECT_THAT(requests[0], StartsWith("GET /page?id=7 HTTP/1.0\r\n"));
    for (const char* header :
         {"Accept: */*", "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)",
          "Pragma: no-cache", "Cache-Control: no-cache"}) {
        EXPECT_THAT(requests[0], HasSubstr(std::string("\r\n") + header + "\r\n"));
    }
}

TEST_F(HttpClientTest, SendsTheAddressWithUnsafeBytesPercentEncoded) {
    // Space, tab and two bytes above 0x7F are encoded, while slash, ? and = stay as written.
    http_get_blocking(server.base_url() + "/a b/\xC4\xE3?q=x\ty");

    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], StartsWith("GET /a%20b/%C4%E3?q=x%09y HTTP/1.0\r\n"));
}

// Every case is transferred, and the body comes back byte for byte, including a NUL and high
// bytes, whether or not the status counts as success.
TEST_F(HttpClientTest, ReturnsTheBodyAsBytesWhateverTheStatus) {
    const struct {
        CannedResponse served;
        bool succeeded;
    } cases[] = {
        {{200, std::string("zero\0inside\xC4\xE3", 13)}, true},
        {{404, "<h1>not here</h1>"}, false},
        {{500, "broken 1.6"}, false},
        // A redirect is reported, not followed.
        {{301, "moved", "", {"Location: /elsewhere"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.served.status);
        server.set_response(c.served);

        const HttpResponse response = http_get_blocking(server.base_url() + "/");

        EXPECT_TRUE(response.transferred);
        EXPECT_EQ(response.status, c.served.status);
        EXPECT_EQ(response.succeeded(), c.succeeded);
        EXPECT_EQ(response.body, c.served.body);
    }
    // One request per case shows the 301 was not followed to its Location.
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(HttpClientTest, ServesTheBodyCurrentAtTheTimeOfEachRequest) {
    server.set_body("first");
    EXPECT_EQ(http_get_blocking(server.base_url()).body, "first");
    server.set_body("second");
    EXPECT_EQ(http_get_blocking(server.base_url()).body, "second");
}

// A field whose value holds CR LF is dropped whole, name and value, while the other two own fields
// reach the server.
TEST_F(HttpClientTest, SendsTheRequestsOwnFieldsAfterTheUsualOnesAndDropsBrokenOnes) {
    const HttpRequest request{server.base_url() + "/",
                              {{"If-None-Match", "\"v1\""},
                               {"If-Modified-Since", "Sun, 13 Dec 2026 01:00:00 GMT"},
                               {"X-Injected", "a\r\nHost: elsewhere"}}};
    http_get_blocking(request);

    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], StartsWith("GET / HTTP/1.0\r\n"));
    EXPECT_THAT(requests[0], HasSubstr("\r\nCache-Control: no-cache\r\n"));
    EXPECT_THAT(requests[0], HasSubstr("\r\nIf-None-Match: \"v1\"\r\n"));
    EXPECT_THAT(requests[0], HasSubstr("\r\nIf-Modified-Since: Sun, 13 Dec 2026 01:00:00 GMT\r\n"));
    EXPECT_THAT(requests[0], Not(HasSubstr("X-Injected")));
    EXPECT_THAT(requests[0], Not(HasSubstr("elsewhere")));
}

TEST_F(HttpClientTest, ReturnsTheResponsesHeaderFields) {
    server.set_response({304, "", "", {"ETag: \"v1\"", "cache-control:  max-age=90 "}});

    const HttpResponse response = http_get_blocking(server.base_url());

    EXPECT_TRUE(response.transferred);
    EXPECT_EQ(response.status, 304);
    // Lookup ignores the case of the name and strips surrounding spaces from the value; a field
    // the server never sent gives nullopt.
    EXPECT_EQ(response.header("etag"), "\"v1\"");
    EXPECT_EQ(response.header("Cache-Control"), "max-age=90");
    EXPECT_EQ(response.header("Content-Type"), "text/html");
    EXPECT_EQ(response.header("Expires"), std::nullopt);
}

// The padding field alone is over 4096 bytes, so the head fits an 8192-byte cap but not a
// 2048-byte one, which ends with no transfer.
TEST_F(HttpClientTest, RefusesAHeadAboveTheCap) {
    server.set_response({200, "body", "", {"X-Padding: " + std::string(4096, 'p')}});

    EXPECT_TRUE(http_get_blocking(server.base_url(), {.max_header_bytes = 8192}).succeeded());
    EXPECT_FALSE(http_get_blocking(server.base_url(), {.max_header_bytes = 2048}).transferred);
}

TEST_F(HttpClientTest, AbandonsATransferOnceCancelled) {
    server.set_silent(true);
    std::atomic<bool> cancelled{false};
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancelled = true;
    });

    // The 60 s total time-out is far longer than the 100 ms before the flag is set, so the result
    // comes from cancellation.
    const HttpResponse response =
        http_get_blocking(server.base_url(), {.total_timeout_ms = 60000, .cancelled = &cancelled});
    canceller.join();

    EXPECT_FALSE(response.transferred);
}

TEST(HttpClientFailureTest, AnAddressThatCannotBeFetchedGivesNoTransferAndNoBody) {
    // A closed port, a non-web scheme, an address with no host and an empty string each end
    // without transfer or body.
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(refused_port()) + "/",
        "file:///etc/hostname",  // only web addresses are fetched
        "http://",
        "",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        const HttpResponse response = http_get_blocking(url);
        EXPECT_FALSE(response.transferred);
        EXPECT_FALSE(response.succeeded());
        EXPECT_THAT(response.body, IsEmpty());
    }
}

TEST_F(HttpClientTest, GivesUpOnAServerThatNeverAnswers) {
    server.set_silent(true);

    // With a silent server, the 300 ms total time-out ends the request with nothing kept.
    const HttpResponse response = http_get_blocking(
        server.base_url() + "/", {.connect_timeout_ms = 200, .total_timeout_ms = 300});

    EXPECT_FALSE(response.transferred);
    EXPECT_THAT(response.body, IsEmpty());
}

TEST(HttpOptionsTest, DefaultsBoundEveryRequest) {
    const HttpOptions defaults;
    EXPECT_EQ(defaults.connect_timeout_ms, 3000);
    EXPECT_EQ(defaults.total_timeout_ms, 8000);
    // The body cap is 8 × 1024 × 1024 = 8,388,608 bytes.
    EXPECT_EQ(defaults.max_body_bytes, 8u * 1024 * 1024);
}

TEST_F(HttpClientTest, RefusesABodyAboveTheCap) {
    // Larger than one network read, so the cap must hold across several pieces.
    constexpr std::size_t cap = 64 * 1024;
    const HttpOptions options{.max_body_bytes = cap};

    // A body of exactly cap bytes is kept in full; one byte more fails the whole transfer instead
    // of cutting the body.
    server.set_body(std::string(cap, 'a'));
    const HttpResponse at_cap = http_get_blocking(server.base_url(), options);
    EXPECT_TRUE(at_cap.succeeded());
    EXPECT_EQ(at_cap.body.size(), cap);

    server.set_body(std::string(cap + 1, 'a'));
    const HttpResponse above_cap = http_get_blocking(server.base_url(), options);
    EXPECT_FALSE(above_cap.transferred);
    EXPECT_THAT(above_cap.body, IsEmpty());
}

TEST_F(HttpClientTest, RequestsFromSeveralThreadsAtOnceEachGetTheirOwnPage) {
    constexpr int thread_count = 4;
    for (int i = 0; i < thread_count; ++i) {
        server.set_response_for("/" + std::to_string(i), {200, "page " + std::to_string(i)});
    }
    // The vector is sized before the threads start, so each thread writes only its own slot and
    // none reallocates it.
    std::vector<HttpResponse> responses(thread_count);
    std::vector<std::thread> threads;
    for (int i = 0; i < thread_count; ++i) {
        threads.emplace_back([&, i] {
            responses[i] = http_get_blocking(server.base_url() + "/" + std::to_string(i) + "?n=1");
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int i = 0; i < thread_count; ++i) {
        EXPECT_EQ(responses[i].body, "page " + std::to_string(i));
    }
}

// Bytes up to 0x20, 0x7F and every byte above it become % and two uppercase hex digits; existing
// %XX sequences in either case and all the listed punctuation stay as they are.
TEST(EncodeAddressTest, EncodesOnlyBytesThatMayNotStandInAnAddress) {
    const struct {
        std::string address;
        std::string encoded;
    } cases[] = {
        {"http://host/a b", "http://host/a%20b"},
        {"a\rb\nc\td", "a%0Db%0Ac%09d"},
        {std::string("nul\0", 4), "nul%00"},
        {"\x1F\x7F", "%1F%7F"},
        {"q=\xC4\xE3\x80\xFF", "q=%C4%E3%80%FF"},
        {"already%41%c4", "already%41%c4"},
        {"http://h:8/p/q.html?a=1&b=2;c=3#top", "http://h:8/p/q.html?a=1&b=2;c=3#top"},
        {"~!$'()*+,@[]|{}\"<>\\^`", "~!$'()*+,@[]|{}\"<>\\^`"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(encode_address(c.address), c.encoded);
    }
}

}  // namespace
}  // namespace pannorix
