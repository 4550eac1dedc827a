/*
 * Tests when a fetched page is requested again and what headers go with the next request.
 * refetch_interval weighs a response's Cache-Control max-age, its Expires measured against Date or
 * the current time, and a refresh declared in the page, and falls back to one minute.
 * meta_refresh_interval reads that page refresh out of the HTML, and parse_http_date reads the
 * three date forms used in headers. validators_of and conditional_headers turn a response's
 * validators into the headers of the next request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/counter/fetch_policy.h"

namespace pannorix {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// Serves as both the Date header and the current time in the interval cases, so no result depends
// on the real clock.
constexpr const char* date = "Sun, 13 Dec 2026 02:00:00 GMT";

// value() on an empty optional throws std::bad_optional_access, so a date that fails to parse
// stops the test at once.
system_clock::time_point at(const char* text) { return parse_http_date(text).value(); }

// Builds a completed transfer with the given headers, status and a small body. A default
// HttpResponse{} stands for the failed transfer case.
HttpResponse answer(std::vector<HttpHeader> headers, long status = 200) {
    HttpResponse response{true, status, "<html></html>", std::move(headers)};
    return response;
}

// A positive max-age wins over Expires, and Expires counts from Date when present, otherwise from
// now, so two minutes ahead gives 120 s. no-cache, zero, non-numbers and past or unreadable
// Expires fall back to 60 s. With a page refresh the longer value wins, a 304 still honours
// max-age, and a huge max-age is capped at 366 days.
TEST(RefetchInterval, FollowsWhatTheAnswerAndThePageAllowAndDefaultsToAMinute) {
    const system_clock::time_point now = at(date);
    const struct {
        const char* name;
        HttpResponse response;
        std::optional<seconds> page_refresh;
        seconds expected;
    } cases[] = {
        {"nothing stated", answer({}), std::nullopt, seconds(60)},
        {"failed transfer", HttpResponse{}, std::nullopt, seconds(60)},
        {"max-age", answer({{"Cache-Control", "public, max-age=300"}}), std::nullopt, seconds(300)},
        {"max-age quoted, name in capitals", answer({{"cache-control", "MAX-AGE=\"90\""}}),
         std::nullopt, seconds(90)},
        {"max-age shorter than the default", answer({{"Cache-Control", "max-age=10"}}),
         std::nullopt, seconds(10)},
        {"max-age wins over Expires",
         answer({{"Cache-Control", "max-age=120"},
                 {"Date", date},
                 {"Expires", "Sun, 13 Dec 2026 03:00:00 GMT"}}),
         std::nullopt, seconds(120)},
        {"Expires against Date",
         answer({{"Date", date}, {"Expires", "Sun, 13 Dec 2026 02:05:00 GMT"}}), std::nullopt,
         seconds(300)},
        {"Expires against the clock without Date",
         answer({{"Expires", "Sun, 13 Dec 2026 02:02:00 GMT"}}), std::nullopt, seconds(120)},
        {"Expires in the past",
         answer({{"Date", date}, {"Expires", "Thu, 01 Jan 1970 00:00:00 GMT"}}), std::nullopt,
         seconds(60)},
        {"Expires not a date", answer({{"Expires", "0"}}), std::nullopt, seconds(60)},
        {"no-cache", answer({{"Cache-Control", "no-cache, max-age=600"}}), std::nullopt,
         seconds(60)},
        {"max-age=0", answer({{"Cache-Control", "max-age=0"}}), std::nullopt, seconds(60)},
        {"max-age not a number", answer({{"Cache-Control", "max-age=-5"}}), std::nullopt,
         seconds(60)},
        {"page refresh alone", answer({}), seconds(30), seconds(30)},
        {"page refresh longer than max-age", answer({{"Cache-Control", "max-age=20"}}),
         seconds(180), seconds(180)},
        {"max-age longer than page refresh", answer({{"Cache-Control", "max-age=240"}}),
         seconds(30), seconds(240)},
        {"page refresh of zero", answer({}), seconds(0), seconds(60)},
        {"304 with max-age", answer({{"Cache-Control", "max-age=500"}}, 304), std::nullopt,
         seconds(500)},
        {"absurd max-age is held to a year",
         answer({{"Cache-Control", "max-age=99999999999999999999"}}), std::nullopt,
         seconds(366LL * 24 * 3600)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refetch_interval(c.response, c.page_refresh, now), c.expected) << c.name;
    }
}

// The refresh tag is found with its attributes in either order, in any case and with any quoting,
// and the leading number of content is truncated, so 15.5 gives 15. Another http-equiv, a
// non-numeric content, a tag name that only starts with "meta", or attributes outside a meta tag
// give nothing. An unclosed tag whose attributes are complete still counts.
TEST(MetaRefreshInterval, ReadsTheRefreshDeclaredInThePage) {
    const struct {
        const char* page;
        std::optional<seconds> expected;
    } cases[] = {
        {"<html><head><meta http-equiv=\"refresh\" content=\"30\"></head>", seconds(30)},
        {"<META HTTP-EQUIV=Refresh CONTENT='45; URL=/count.asp'>", seconds(45)},
        {"<meta content=\"20;url=x\" http-equiv=\"REFRESH\" />", seconds(20)},
        {"<meta http-equiv = \"refresh\" content = \" 15.5 \">", seconds(15)},
        {"<meta charset=gbk><meta http-equiv=\"refresh\" content=\"5\">", seconds(5)},
        {"<meta http-equiv=\"Content-Type\" content=\"60\">", std::nullopt},
        {"<meta http-equiv=\"refresh\" content=\"soon\">", std::nullopt},
        {"<metadata http-equiv=\"refresh\" content=\"10\">", std::nullopt},
        {"<p>http-equiv=\"refresh\" content=\"10\"</p>", std::nullopt},
        {"<meta http-equiv=\"refresh\" content=\"10\"", seconds(10)},
        {"<meta", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(meta_refresh_interval(c.page), c.expected) << c.page;
}

// 200000 repeats of "<meta <" make a page of 1.4 million characters with no finished tag. The
// search must return nothing in test time, which rules out restarting the scan from every "<".
TEST(MetaRefreshInterval, StaysLinearOnManyUnfinishedTags) {
    std::string page;
    for (int i = 0; i < 200000; ++i) page += "<meta <";
    EXPECT_EQ(meta_refresh_interval(page), std::nullopt);
}

// All three forms must give the same instant: the comma form with a four-digit year, the long
// weekday with dashes and a two-digit year, and the form with the year last. Day, month and zone
// names match in any case. An impossible day or hour, a missing time, an unknown month or a
// six-digit year are all refused.
TEST(ParseHttpDate, ReadsTheThreeFormsAndRefusesTheRest) {
    const auto expected = std::chrono::sys_days(std::chrono::year(1994) / 11 / 6) +
                          std::chrono::hours(8) + std::chrono::minutes(49) + seconds(37);
    for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                             "Sun Nov  6 08:49:37 1994", "sun, 06 NOV 1994 08:49:37 gmt"}) {
        EXPECT_EQ(parse_http_date(text), expected) << text;
    }
    for (const char* text : {"", "0", "-1", "Sun, 31 Feb 1994 08:49:37 GMT",
                             "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Nov 1994 GMT",
                             "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 123456 08:49:37 GMT"}) {
        EXPECT_EQ(parse_http_date(text), std::nullopt) << text;
    }
}

// The entity tag goes back as If-None-Match exactly as received, weak prefix and quotes included,
// and Last-Modified goes back as If-Modified-Since. Header names match in any case, and a response
// with neither validator yields no headers.
TEST(ConditionalHeaders, SendBackTheValidatorsOfTheLastPage) {
    const HttpResponse page =
        answer({{"etag", "\"abc-1\""}, {"Last-Modified", "Sun, 13 Dec 2026 01:00:00 GMT"}});
    const PageValidators validators = validators_of(page);
    EXPECT_EQ(conditional_headers(validators),
              (std::vector<HttpHeader>{{"If-None-Match", "\"abc-1\""},
                                       {"If-Modified-Since", "Sun, 13 Dec 2026 01:00:00 GMT"}}));
    EXPECT_EQ(conditional_headers(validators_of(answer({{"ETag", "W/\"x\""}}))),
              (std::vector<HttpHeader>{{"If-None-Match", "W/\"x\""}}));
    EXPECT_TRUE(conditional_headers(validators_of(answer({}))).empty());
}

}  // namespace
}  // namespace pannorix
