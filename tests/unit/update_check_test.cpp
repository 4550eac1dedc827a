/*
 * Tests the update decision and the check built on it. decide_update turns one fetched version
 * page into current, newer or unknown. check_for_update requests the version page through the
 * platform and shows nothing until the response is delivered. It then shows at most one message,
 * opens the download page only on a Yes to the newer-version question, and calls its continuation
 * once. The fake platform holds canned responses and queued message answers, records requests,
 * messages and opened pages, and delivers pending responses when answer_http is called.
 */
#include "app/update/update_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"

namespace pannorix {
namespace {

using ::testing::ElementsAre;

// Builds a response that was transferred, with the given status and body. A default HttpResponse{}
// stands for a transfer that did not happen.
HttpResponse fetched(long status, std::string body) { return {true, status, std::move(body)}; }

TEST(DecideUpdateTest, AnyOccurrenceOfTheVersionInAFetchedPageMeansCurrent) {
    const struct {
        const char* name;
        HttpResponse page;
        UpdateVerdict verdict;
    } cases[] = {
        {"names this version", fetched(200, "<p>latest: 1.6</p>"), UpdateVerdict::current},
        {"names a later version", fetched(200, "<p>latest: 1.7</p>"), UpdateVerdict::newer},
        {"11.6 contains it", fetched(200, "<p>11.6</p>"), UpdateVerdict::current},
        {"1.65 contains it", fetched(200, "<p>1.65</p>"), UpdateVerdict::current},
        {"only in a script name",
         fetched(200, "<script src=\"/js/jquery-1.6.min.js\"></script><p>1.7</p>"),
         UpdateVerdict::current},
        {"after a zero byte", fetched(200, std::string("<p>1.7</p>\0 1.6", 15)),
         UpdateVerdict::newer},
        {"after Chinese text in UTF-8", fetched(200, "<p>最新版本：1.6</p>"),
         UpdateVerdict::current},
        {"later version after Chinese text", fetched(200, "<p>最新版本：1.7 (旧版1.5)</p>"),
         UpdateVerdict::newer},
        {"empty page", fetched(200, ""), UpdateVerdict::newer},
        {"error page naming it", fetched(404, "<p>1.6</p>"), UpdateVerdict::unknown},
        {"server error", fetched(500, "<p>1.7</p>"), UpdateVerdict::unknown},
        {"redirect", fetched(302, ""), UpdateVerdict::unknown},
        {"not transferred", HttpResponse{}, UpdateVerdict::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decide_update(c.page), c.verdict);
    }
}

constexpr const char* version_url = "http://versions.test/author/item/1";
constexpr const char* download_url = "http://downloads.test/share/link?shareid=1&uk=2";

// Each message box the check showed, as "text | style | title".
std::vector<std::string> shown_messages(const testing::FakePlatform& platform) {
    // Formats each message as text, style and title joined by " | ", matching the expected strings
    // below.
    std::vector<std::string> shown;
    for (const testing::ShownMessage& message : platform.messages) {
        shown.push_back(message.text + " | " + testing::describe(message.style) + " | " +
                        message.title);
    }
    return shown;
}

TEST(CheckForUpdateTest, TellsTheVerdictWhenThePageArrivesAndOpensTheDownloadPageOnlyOnYes) {
    const std::string current = "当前为最新版本. | ok | 信息：";
    const std::string question = "有新版本,是否跳转更新地址! | yes/no | 信息：";
    const struct {
        const char* name;
        std::optional<HttpResponse> page;  // none: the page cannot be reached
        MessageAnswer answer;
        std::vector<std::string> shown;
        std::vector<std::string> opened;
    } cases[] = {
        {"current", fetched(200, "<p>1.6</p>"), MessageAnswer::ok, {current}, {}},
        {"newer, Yes", fetched(200, "<p>1.7</p>"), MessageAnswer::yes, {question}, {download_url}},
        {"newer, No", fetched(200, "<p>1.7</p>"), MessageAnswer::no, {question}, {}},
        {"unreachable", std::nullopt, MessageAnswer::yes, {}, {}},
        {"server busy", fetched(503, "<p>busy</p>"), MessageAnswer::yes, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakePlatform platform;
        // The unreachable case registers no response for the version URL. Each case gets a fresh
        // platform, so answers and records never carry over.
        if (c.page) platform.http_responses[version_url] = *c.page;
        platform.message_answers = {c.answer};

        bool finished = false;
        check_for_update(platform, version_url, download_url, [&] {
            // Once the user has had the answer, and only once.
            EXPECT_FALSE(finished);
            EXPECT_EQ(shown_messages(platform), c.shown);
            finished = true;
        });
        // Nothing is told while the page is on its way.
        EXPECT_THAT(platform.http_requests, ElementsAre(version_url));
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_FALSE(finished);

        // Exactly one pending request is answered, which completes the check synchronously inside
        // this call.
        EXPECT_EQ(platform.answer_http(), 1);
        EXPECT_TRUE(finished);
        EXPECT_EQ(shown_messages(platform), c.shown);
        EXPECT_EQ(platform.opened, c.opened);
    }
}

}  // namespace
}  // namespace pannorix
