/*
 * Checks reading the user count from a CounterPage and the steps leading to it: loaded_document
 * turning a fetch result into an optional document, page_as_utf8 choosing how to decode the bytes,
 * and CounterPage's load state. count_on runs begin_load and then end_load with the given
 * document, and returns read_user_count's text as UTF-8. The count is the text between the LABEL
 * start marker and its end tag inside the DIV selected for "25". Letter case is ignored, but
 * quotes and blanks must match exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/counter/counter_page.h"
#include "app/counter/page_charset.h"
#include "app/counter/user_count.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// A page whose 25th DIV holds the given markup.
std::string counter_page_html(const std::string& label) {
    // The meta charset makes the page decode as UTF-8.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>";
    for (int n = 1; n <= 30; ++n) {
        // Only the 25th DIV holds the label, and no other DIV's text is "25", so the DIV is
        // selected by its ordinal.
        html += n == 25 ? "<div>" + label + "</div>" : "<div>" + std::to_string(n) + "</div>";
    }
    return html + "</body></html>";
}

std::string count_on(const std::optional<std::string>& document) {
    CounterPage page;
    page.begin_load();
    // A nullopt document stands for a failed load.
    page.end_load(document);
    return to_utf8(read_user_count(page));
}

// Only letter case may differ from the written marker. Different quoting, a missing blank or a
// missing end tag yields an empty count.
TEST(UserCountTest, ReadsTheNumberBetweenTheMarkersWithLetterCaseIgnored) {
    const struct {
        const char* name;
        std::string label;
        std::string count;
    } cases[] = {
        {"as written", "<LABEL style=\"COLOR: yellow\" id=zxrsts>37</LABEL>", "37"},
        {"lower case", "<label style=\"color: yellow\" id=zxrsts>37</label>", "37"},
        {"mixed case", "<Label STYLE=\"Color: Yellow\" ID=ZxRsTs>1024</lAbEl>", "1024"},
        {"text around the label", "在线 <LABEL style=\"COLOR: yellow\" id=zxrsts>5</LABEL> 人",
         "5"},
        {"empty label", "<LABEL style=\"COLOR: yellow\" id=zxrsts></LABEL>", ""},
        {"quoted id differs", "<LABEL style=\"COLOR: yellow\" id=\"zxrsts\">37</LABEL>", ""},
        {"single quotes differ", "<LABEL style='COLOR: yellow' id=zxrsts>37</LABEL>", ""},
        {"blank missing", "<LABEL style=\"COLOR:yellow\" id=zxrsts>37</LABEL>", ""},
        {"no end marker", "<LABEL style=\"COLOR: yellow\" id=zxrsts>37", ""},
        {"no markers", "37", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count_on(counter_page_html(c.label)), c.count) << c.name;
    }
}

TEST(UserCountTest, NothingWithoutADocumentOrOutsideTheSelectedDiv) {
    // A missing document and an empty one both give an empty count.
    EXPECT_EQ(count_on(std::nullopt), "");
    EXPECT_EQ(count_on(std::string{}), "");
    // The markers in the 24th DIV are not read.
    std::string html = "<body>";
    // The 25th DIV is empty, so the markers in the 24th are never reached.
    for (int n = 1; n <= 30; ++n) {
        html += n == 24 ? "<div><LABEL style=\"COLOR: yellow\" id=zxrsts>9</LABEL></div>"
                        : "<div></div>";
    }
    EXPECT_EQ(count_on(html), "");
    // While the first load runs there is no document either.
    CounterPage loading;
    // begin_load alone leaves no document to read.
    loading.begin_load();
    EXPECT_EQ(read_user_count(loading), "");
}

// The three pages cover declared UTF-8, GBK declared through http-equiv, and undeclared GBK;
// from_utf8 produces their GBK bytes. Each is fed through loaded_document with a 200 status, and
// each must give the same UTF-8 text.
TEST(UserCountTest, GbkAndUtf8PagesBothGiveTheirText) {
    const std::string label = "<LABEL style=\"COLOR: yellow\" id=zxrsts>三十七</LABEL>";
    const std::string utf8_page = counter_page_html(label);
    const std::string gbk_declared = from_utf8(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
        "</head><body><div id=25>" +
        label + "</div></body></html>");
    const std::string gbk_undeclared = from_utf8("<body><div id=25>" + label + "</div>");
    for (const std::string& body : {utf8_page, gbk_declared, gbk_undeclared}) {
        EXPECT_EQ(count_on(loaded_document({true, 200, body})), "三十七");
    }
}

// A known declaration or a byte order mark decides. An undeclared or unknown label falls back to
// UTF-8 when the bytes are valid UTF-8, and to GB18030 otherwise. The byte order mark is dropped
// from the output.
TEST(PageCharsetTest, DeclarationDecidesThenUtf8ValidityThenGb18030) {
    const std::string chinese_utf8 = "旗舰店";
    const std::string chinese_gbk = from_utf8(chinese_utf8);
    const struct {
        const char* name;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"undeclared UTF-8", "<p>" + chinese_utf8, "<p>" + chinese_utf8},
        {"undeclared GBK", "<p>" + chinese_gbk, "<p>" + chinese_utf8},
        {"meta charset gbk", "<meta charset=GBK><p>" + chinese_gbk,
         "<meta charset=GBK><p>" + chinese_utf8},
        {"meta charset utf-8", "<meta charset='utf-8'><p>" + chinese_utf8,
         "<meta charset='utf-8'><p>" + chinese_utf8},
        {"byte order mark", "\xEF\xBB\xBF<p>" + chinese_utf8, "<p>" + chinese_utf8},
        {"unknown label falls back", "<meta charset=\"x-unknown\"><p>" + chinese_gbk,
         "<meta charset=\"x-unknown\"><p>" + chinese_utf8},
        // GBK bytes that also form valid UTF-8 are read as declared.
        {"declared GBK that looks like UTF-8", "<meta charset=gbk>\xE6\x97\x97",
         "<meta charset=gbk>" + to_utf8("\xE6\x97\x97")},
    };
    // Only the text is converted; the markup, including the meta tag, passes through unchanged.
    for (const auto& c : cases) EXPECT_EQ(page_as_utf8(c.bytes), c.utf8) << c.name;
}

TEST(CounterPageTest, OneLoadInFlightAndTheLastDocumentKeptUntilTheNextArrives) {
    CounterPage page;
    EXPECT_TRUE(page.begin_load());
    // A second begin_load is refused while one is in flight.
    EXPECT_FALSE(page.begin_load()) << "a second request while one is in flight";
    page.end_load("first");
    EXPECT_EQ(*page.document(), "first");

    EXPECT_TRUE(page.begin_load());
    // Starting a reload does not clear the document already shown.
    EXPECT_EQ(*page.document(), "first") << "a reload keeps the shown document";
    page.end_load("second");
    EXPECT_EQ(*page.document(), "second");

    EXPECT_TRUE(page.begin_load());
    // A failed load drops the old document and ends the loading state.
    page.end_load(std::nullopt);
    EXPECT_EQ(page.document(), nullptr) << "a failed load shows no page";
    EXPECT_FALSE(page.loading());
}

// Only the case {true, 200, ...} yields its body. A false first field, or a status of 404 or 500,
// gives nullopt even when a body is present.
TEST(CounterPageTest, OnlyASuccessfulFetchGivesADocument) {
    EXPECT_EQ(loaded_document({false, 0, ""}), std::nullopt);
    EXPECT_EQ(loaded_document({true, 404, "<p>not found</p>"}), std::nullopt);
    EXPECT_EQ(loaded_document({true, 500, ""}), std::nullopt);
    EXPECT_EQ(loaded_document({true, 200, "<p>ok</p>"}), "<p>ok</p>");
}

}  // namespace
}  // namespace pannorix
