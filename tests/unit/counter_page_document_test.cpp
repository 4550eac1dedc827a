/*
 * Checks how PageDocument selects a DIV for an identifier and returns its inner HTML, and how
 * div_ordinal reads an identifier as a number. The select helper binds a fresh document to a
 * shared copy of the page. It calls find_div, whose running count comes back through the
 * reference, then div_inner_html with the same identifier and skip, converting to and from UTF-8
 * around both. The expectations fix the rule. DIVs are counted in document order, and the first
 * one whose id, class, name, title or inner text equals the identifier wins unless the DIV at the
 * identifier's ordinal comes first. The count is that DIV's position, or -1 when nothing is
 * selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/counter/page_document.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// A body of `count` DIVs; the n-th holds "div n" unless `special` gives it other markup.
std::string numbered_divs(int count, int special_at = 0, const std::string& special = {}) {
    // The head holds no DIV, so the n-th DIV written in the loop is also the n-th in the document.
    std::string html = "<html><head><title>t</title></head><body>";
    for (int n = 1; n <= count; ++n) {
        // `special` replaces the n-th DIV. When it holds two DIVs, as in the skip test, every
        // later DIV moves back by one.
        html += n == special_at ? special : "<div>div " + std::to_string(n) + "</div>";
    }
    return html + "</body></html>";
}

struct Selection {
    std::string inner_html;  // UTF-8
    int running_count = 0;
};

Selection select(const std::string& html, const std::string& identifier = "25", int skip = 0) {
    PageDocument document;
    document.bind_to_source(std::make_shared<const std::string>(html));
    Selection selection;
    // find_div's returned pointer is ignored here; only the count written through the reference is
    // kept.
    document.find_div(from_utf8(identifier), skip, selection.running_count);
    selection.inner_html = to_utf8(document.div_inner_html(from_utf8(identifier), skip));
    return selection;
}

// No numbered DIV's text equals "25" except the 25th. An earlier DIV naming it through an
// attribute or its inner text therefore wins with its own position as the count, while a later one
// loses to the ordinal.
TEST(PageDocumentTest, SelectsTheFirstDivNamingTheIdentifierUnlessTheOrdinalDivComesFirst) {
    const struct {
        const char* name;
        std::string html;
        std::string inner_html;
        int running_count;
    } cases[] = {
        {"the 25th DIV", numbered_divs(30), "div 25", 25},
        {"fewer than 25 DIVs", numbered_divs(24), "", -1},
        {"no DIV at all", "<p>25</p>", "", -1},
        {"an earlier DIV with id 25", numbered_divs(30, 3, "<div id=\"25\">by id</div>"), "by id",
         3},
        {"an earlier DIV with class 25", numbered_divs(30, 4, "<div class=25>by class</div>"),
         "by class", 4},
        {"an earlier DIV with name 25", numbered_divs(30, 5, "<div name='25'>by name</div>"),
         "by name", 5},
        {"an earlier DIV with title 25", numbered_divs(30, 6, "<div title=25>by title</div>"),
         "by title", 6},
        {"an earlier DIV whose inner text is 25",
         numbered_divs(30, 7, "<div><b>2</b><i>5</i></div>"), "<b>2</b><i>5</i>", 7},
        {"a later DIV naming it loses to the 25th", numbered_divs(30, 27, "<div id=25>x</div>"),
         "div 25", 25},
        {"a DIV naming it among fewer than 25", numbered_divs(10, 9, "<div id=25>late</div>"),
         "late", 9},
        {"comparison is case- and byte-exact", numbered_divs(10, 2, "<div id=' 25'>x</div>"), "",
         -1},
        {"a DIV inside a template does not count",
         "<body><template><div id=25>hidden</div></template>" + numbered_divs(3), "", -1},
        {"inner text with blanks is not 25", numbered_divs(10, 2, "<div> 25</div>"), "", -1},
        {"script text is no inner text",
         numbered_divs(10, 2, "<div>25<script>var a;</script></div>"), "25<script>var a;</script>",
         2},
    };
    // running_count and inner_html must agree: -1 always pairs with an empty string in these
    // cases.
    for (const auto& c : cases) {
        const Selection selection = select(c.html);
        EXPECT_EQ(selection.inner_html, c.inner_html) << c.name;
        EXPECT_EQ(selection.running_count, c.running_count) << c.name;
    }
}

// The outer DIV with id=a is first, so "second" is second, its wrapper third, "fourth" fourth and
// "fifth" fifth.
TEST(PageDocumentTest, NestedDivsCountInDocumentOrder) {
    const std::string html =
        "<body><div id=a><div>second</div><div><div>fourth</div></div></div><div>fifth</div>";
    EXPECT_EQ(select(html, "4").inner_html, "fourth");
    EXPECT_EQ(select(html, "5").inner_html, "fifth");
    // The outer DIV's inner text is "secondfourth", so it does not name "second"; the
    // inner one does.
    EXPECT_EQ(select(html, "second").inner_html, "second");
    // The outer DIV comes first and its inner text equals this identifier, so it is selected, and
    // its whole inner markup comes back.
    EXPECT_EQ(select(html, "secondfourth").inner_html,
              "<div>second</div><div><div>fourth</div></div>");
}

TEST(PageDocumentTest, SkipPassesOverDivsNamingTheIdentifier) {
    // The DIV at position 2 names "25" by id, and the 25th DIV stays in place.
    const std::string html = numbered_divs(30, 2, "<div id=25>first</div>");
    EXPECT_EQ(select(html, "25", 0).inner_html, "first");
    // The skipped DIV does not stop the ordinal rule from selecting the 25th.
    EXPECT_EQ(select(html, "25", 1).inner_html, "div 25");

    // DIVs 2 and 3 name "x", one by id and one by title. Skip 0 and 1 pick them in order.
    const std::string two = numbered_divs(5, 2, "<div id=x>a</div><div title=x>b</div>");
    EXPECT_EQ(select(two, "x", 0).inner_html, "a");
    EXPECT_EQ(select(two, "x", 1).inner_html, "b");
    // With both skipped, no DIV is left, and "x" gives no ordinal to fall back on (div_ordinal
    // reads it as 0), so the count is -1.
    EXPECT_EQ(select(two, "x", 2).running_count, -1);
}

// The inner HTML is the source between the start and end tags, not a serialization of the tree:
// tag case, attribute quoting and entities come back as written.
TEST(PageDocumentTest, InnerHtmlIsTheSourceBetweenTheTags) {
    const struct {
        const char* name;
        std::string div;
        std::string inner_html;
    } cases[] = {
        {"markup kept as written", "<DIV id=25><LABEL style=\"COLOR: yellow\">7</LABEL></DIV>",
         "<LABEL style=\"COLOR: yellow\">7</LABEL>"},
        {"entities stay undecoded", "<div id=25>a&amp;b</div>", "a&amp;b"},
        {"Chinese text", "<div id=25>当前 37 位</div>", "当前 37 位"},
        {"empty DIV", "<div id=25></div>", ""},
        {"DIV closed by the end of the body", "<div id=25>open<p>x", "open<p>x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(select("<html><body>" + c.div + "</body></html>").inner_html, c.inner_html)
            << c.name;
    }
}

// An unbound document selects nothing, and find_div overwrites the caller's 5 with -1 rather than
// leaving it.
TEST(PageDocumentTest, WithoutADocumentNothingIsSelected) {
    PageDocument document;
    EXPECT_FALSE(document.bind_to_source(nullptr));
    int running_count = 5;
    EXPECT_EQ(document.find_div("25", 0, running_count), nullptr);
    EXPECT_EQ(running_count, -1);
    EXPECT_EQ(document.div_inner_html("25", 0), "");
    // A present but empty source fails to bind just as a null pointer does.
    EXPECT_FALSE(document.bind_to_source(std::make_shared<const std::string>()));
}

// Leading blanks are skipped and a sign is read. The number is cut at the first character that is
// not a digit, text with no leading number gives 0, and a value past the int range gives
// 2147483647.
TEST(DivOrdinalTest, ReadsTheLeadingNumberTruncated) {
    const struct {
        const char* identifier;
        int ordinal;
    } cases[] = {{"25", 25},   {" 25", 25},  {"+3", 3},
                 {"25.9", 25}, {"25px", 25}, {"-2", -2},
                 {"abc", 0},   {"", 0},      {"99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(div_ordinal(c.identifier), c.ordinal) << c.identifier;
}

}  // namespace
}  // namespace pannorix
