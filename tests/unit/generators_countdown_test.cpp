// The countdown block: four stored fragments joined with three texts.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "countdown_templates_embedded.h"
#include "generators/countdown/countdown_code.h"
#include "generators_test_text.h"

namespace pannorix {
namespace {

using testing::occurrences;
namespace t = countdown_templates;

// Line ends are bare LF and no fragment ends with one, so nothing is added between them: empty
// texts give exactly the four fragments back to back.
TEST(CountdownCode, FragmentsHaveTheirStoredLengthsAndLineEnds) {
    const std::string_view fragments[] = {
        t::countdown_before_picture_html(), t::countdown_before_end_time_html(),
        t::countdown_before_end_text_html(), t::countdown_after_end_text_html()};
    const std::size_t lengths[] = {57, 235, 805, 301};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fragments[i].size(), lengths[i]) << i;
        EXPECT_EQ(occurrences(fragments[i], "\r"), 0) << i;
        EXPECT_FALSE(fragments[i].ends_with("\n")) << i;
    }
    // Empty texts give the fragments joined directly.
    EXPECT_EQ(make_countdown_code({}), std::string(fragments[0]) + std::string(fragments[1]) +
                                           std::string(fragments[2]) + std::string(fragments[3]));
}

// The picture address goes into the opening background url, the end time into the script options
// and the end text into the end div.
TEST(CountdownCode, DefaultTextsGoIntoTheirPlaces) {
    const std::string code = make_countdown_code(
        {"http://XX.jpg", "2013-12-31 00:00:00", from_utf8("亲,活动已经结束了哦.")});
    // All 22 line ends come from the fragments, since none of the three texts holds one.
    EXPECT_EQ(occurrences(code, "\n"), 22);
    EXPECT_TRUE(code.ends_with("</div>"));
    EXPECT_TRUE(code.starts_with(
        "<div style=\"width:950px;height:400px;background:#fff url(http://XX.jpg);overflow:"));
    EXPECT_EQ(occurrences(code, "{'endTime': '2013-12-31 00:00:00','interval': 1000,"), 1);
    EXPECT_EQ(
        occurrences(code, from_utf8("<div class=\"ks-countdown-end\">亲,活动已经结束了哦.</div>")),
        1);
}

// Unlike the carousel and poster, these texts are neither escaped nor searched: a quote, a
// placeholder, an apostrophe, markup and 650 all pass through unchanged.
TEST(CountdownCode, TextsAreCopiedAsTypedAndNeverSearched) {
    const CountdownInput input{"a\"b" + from_utf8("编辑框2.内容"), "2013/12/31'", "<b>#1 650</b>"};
    const std::string code = make_countdown_code(input);
    EXPECT_EQ(occurrences(code, "url(a\"b" + from_utf8("编辑框2.内容") + ");"), 1);
    EXPECT_EQ(occurrences(code, "'endTime': '2013/12/31'',"), 1);
    EXPECT_EQ(occurrences(code, "ks-countdown-end\"><b>#1 650</b></div>"), 1);
}

}  // namespace
}  // namespace pannorix
