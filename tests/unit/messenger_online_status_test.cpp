/*
 * Tests the online status check. is_online_reply accepts only the exact text online[0]=1;, read up
 * to the first zero byte. query_online sends a request through a fake platform and reports true or
 * false through a callback only when the platform answers. A request that gets no answer, or one
 * with an error status, reads as offline.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "generators/messenger/online_status.h"

namespace pannorix {
namespace {

TEST(OnlineReplyTest, OnlyTheExactReplyMeansOnline) {
    const struct {
        const char* name;
        std::string body;
        bool online;
    } cases[] = {
        {"exact reply", "online[0]=1;", true},
        {"text ends at a zero byte", std::string("online[0]=1;\0junk", 17), true},
        {"followed by LF", "online[0]=1;\n", false},
        {"followed by CR LF", "online[0]=1;\r\n", false},
        {"leading blank", " online[0]=1;", false},
        {"offline reply", "online[0]=0;", false},
        {"mobile online reply", "online[0]=2;", false},
        {"other letter case", "Online[0]=1;", false},
        {"without semicolon", "online[0]=1", false},
        {"empty", "", false},
        {"error page", "<html>404</html>", false},
    };
    for (const auto& c : cases) {
        // Anything after the semicolon, even a line ending, makes the reply not online; only a
        // zero byte ends the text early.
        EXPECT_EQ(is_online_reply(c.body), c.online) << c.name;
    }
}

TEST(QueryOnlineTest, SendsTheAccountAsTypedAndReadsTheReplyWhenItArrives) {
    testing::FakePlatform platform;
    std::vector<bool> answers;
    const auto record = [&](bool online) { answers.push_back(online); };
    // The space and underscore are sent as typed, because the expected address is plain
    // concatenation with no encoding.
    const std::string account = from_utf8("旗舰 店_1");
    const std::string address =
        "http://status.example/muliuserstatus.aw?beginnum=0&site=cntaobao&uids=" + account;
    platform.serve(address, "online[0]=1;");
    // The call only records the request; the callback waits for answer_http.
    query_online(platform, account, "http://status.example", record);
    EXPECT_EQ(platform.http_requests, std::vector<std::string>{address});
    EXPECT_TRUE(answers.empty());
    platform.answer_http();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A request that does not transfer reads as offline, like an offline answer.
    query_online(platform, "nobody", "http://status.example", record);
    // An empty account is queried too.
    platform.http_requests.clear();
    // The cleared list shows the empty account still produces a request, with nothing after uids=.
    query_online(platform, "", "http://status.example", record);
    EXPECT_EQ(platform.http_requests,
              std::vector<std::string>{
                  "http://status.example/muliuserstatus.aw?beginnum=0&site=cntaobao&uids="});
    // This single answer_http call settles both pending requests. The unserved "nobody" request
    // and the empty one each read as offline, giving true, false, false.
    platform.answer_http();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

// An error page that happens to hold the online reply is still no answer from the service.
TEST(QueryOnlineTest, AnErrorStatusIsOfflineWhateverItsBody) {
    for (const long status : {301L, 404L, 500L, 503L}) {
        testing::FakePlatform platform;
        std::optional<bool> online;
        // The response arrives with the online body but an error status, so only the status
        // decides.
        platform.http_responses
            ["http://status.example/muliuserstatus.aw?beginnum=0&site=cntaobao&uids=a"] =
            HttpResponse{true, status, "online[0]=1;"};
        query_online(platform, "a", "http://status.example", [&](bool answer) { online = answer; });
        platform.answer_http();
        // The optional separates "callback never ran" from an offline answer.
        EXPECT_EQ(online, std::optional<bool>(false)) << status;
    }
}

}  // namespace
}  // namespace pannorix
