/*
 * Checks NestingScanner, which walks a page's markup up to a byte position under the three limits
 * given at construction. The first test builds a fresh scanner per page, advances it over the
 * whole page once and compares passed_limit() with the expected flag, so only nesting that stays
 * open can trip a limit. The second test checks what advance() returns: a cut that lies behind a
 * whole tag, never inside a tag, a quoted value or script text, and that stops in front of the tag
 * too deep for the first limit. It also checks that the cut no longer moves once a limit is
 * passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/counter/nesting_scanner.h"

namespace pannorix {
namespace {

// Concatenates `part` `times` times; zero or a negative count gives an empty string.
std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Puts the counter between `before` and `after` in each repetition, so every copy differs. For
// example, numbered("<b id=", ">", 2) gives "<b id=0><b id=1>".
std::string numbered(const std::string& before, const std::string& after, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += before + std::to_string(i) + after;
    return text;
}

// Every case runs under the limits {16, 64, 1000}. Twenty nested DIVs pass while fifty closed ones
// do not, so the scanner must track what stays open rather than count start tags. Ten table, row
// and cell triples stay under a limit but twenty-two do not, so cells are bounded apart from DIV
// depth.
TEST(NestingScannerTest, PassesTheLimitOnlyWhereTheParserWouldNestThatDeep) {
    const struct {
        const char* name;
        std::string page;
        bool passes;
    } cases[] = {
        {"nested DIVs", repeated("<div>", 20), true},
        {"nested formatting", repeated("<b>", 20), true},
        // The parser's searches stop at a table cell, so only the whole depth is limited.
        {"nested tables", repeated("<table><tr><td>", 10), false},
        {"nested tables beyond the whole limit", repeated("<table><tr><td>", 22), true},
        {"nested DIVs in a cell", "<table><tr><td>" + repeated("<div>", 20), true},
        {"closed DIVs", repeated("<div><span>x</span></div>", 50), false},
        {"paragraphs close each other", repeated("<p>text", 50), false},
        {"list items close each other", "<ul>" + repeated("<li>item", 50), false},
        {"nested lists", repeated("<ul><li>", 10), true},
        {"cells and rows close each other", "<table>" + repeated("<tr><td>a<td>b<th>c", 50), false},
        {"definitions close each other", "<dl>" + repeated("<dt>a<dd>b", 50), false},
        {"options close each other", "<select>" + repeated("<option>a", 50), false},
        {"headings close each other", repeated("<h1>a<h2>b", 50), false},
        {"links close each other", repeated("<a href=x>a", 50), false},
        {"void elements", repeated("<br><img src=a><input><hr><meta charset=utf-8>", 50), false},
        {"html, head and body", repeated("<html><head><body>", 50), false},
        {"tags inside a script are text", "<script>" + repeated("<div>", 50) + "</script>", false},
        {"tags inside a comment are text", "<!--" + repeated("<div>", 50) + "-->", false},
        {"tags inside a title are text", "<title>" + repeated("<b>", 50) + "</title>", false},
        {"a '>' in a quoted value", repeated("<div title='>'></div>", 50), false},
        {"end tags in other case", repeated("<DIV></div>", 50), false},
        {"an end tag closes what it holds", repeated("<div><b><i><u></div>", 50), false},
        // The parser opens formatting elements again that a block closed, up to three alike.
        {"alike formatting opened again", repeated("<p><font color=red>x</p>", 50), false},
        {"different formatting opened again", numbered("<p><b id=", ">x</p>", 50), true},
        // End tags the parser ignores because a block or a table lies in between.
        {"an inline end tag does not close a block", repeated("<span><div></span>", 20), true},
        {"a block end tag does not reach out of a cell", repeated("<div><table><tr><td></div>", 20),
         true},
        {"a formatting end tag is cloned into a block", repeated("<b><div></b>", 20), true},
        {"a misnested formatting end tag", repeated("<b><i></b></i>", 50), false},
        // What the parser's memory grows with is limited too.
        {"more elements than parsed", repeated("<i></i>", 1001), true},
        {"more comments and text than parsed", repeated("x<!---->", 501), true},
        {"formatting cleared by a cell's end", numbered("<table><tr><td><b id=", ">x</table>", 50),
         false},
    };
    // A new scanner per case is needed because a passed limit sticks: a later advance() does
    // nothing more, as the second test shows.
    for (const auto& c : cases) {
        NestingScanner scanner(c.page, {16, 64, 1000});
        // Advancing exactly to the page size scans everything, so the flag reflects the whole
        // page.
        scanner.advance(c.page.size());
        EXPECT_EQ(scanner.passed_limit(), c.passes) << c.name;
    }
}

// The cut returned by advance() never exceeds the requested position and is clamped to the page
// size.
TEST(NestingScannerTest, CutsOnlyBehindWholeTagsAndStopsBeforeTheTooDeepOne) {
    // The title's quoted '>' and the script's "<b" and "</p>" would mislead a scan that looked
    // only for angle brackets. Within this page, the bytes 6 to 20 are the <b> tag and 28 to 35
    // are <script>, which gives the expected cuts 21 and 28.
    const std::string page = "<p>one<b title='a>b'>two</b><script>if (a<b) x='</p>';</script>end";
    const struct {
        std::size_t until;
        std::size_t cut;
    } cases[] = {
        {0, 0},
        {2, 0},
        {3, 3},    // behind <p>
        {10, 3},   // inside the tag with a quoted '>'
        {21, 21},  // behind it
        {30, 28},  // behind </b>, not inside the script
        {60, 28},
        {page.size() - 3, page.size() - 3},  // behind </script>
        {page.size(), page.size()},          // the end of the page
        {page.size() + 10, page.size()},
    };
    // Each case starts from the page's beginning, so the cut depends only on `until`.
    for (const auto& c : cases) {
        NestingScanner scanner(page, {16, 64, 1000});
        EXPECT_EQ(scanner.advance(c.until), c.cut) << c.until;
        EXPECT_FALSE(scanner.passed_limit());
    }

    // The first twelve bytes hold a closed DIV, followed by five nested open ones of five bytes
    // each.
    const std::string deep = "<div>a</div>" + repeated("<div>", 5);
    // The first limit is 3 here, so at most three DIVs may be open at once.
    NestingScanner scanner(deep, {3, 64, 1000});
    // Position 8 lies inside "</div>", so the cut falls back to 5, just behind the first <div>.
    EXPECT_EQ(scanner.advance(8), 5u);
    // The closed DIV leaves nothing open, so the first three of the five nested DIVs fit and the
    // fourth would be too deep. The cut therefore stops in front of it, at 12 + 3 * 5 = 27.
    EXPECT_EQ(scanner.advance(deep.size()), 12u + 3 * 5);
    EXPECT_TRUE(scanner.passed_limit());
    EXPECT_EQ(scanner.advance(deep.size()), 12u + 3 * 5) << "nothing further once passed";
}

}  // namespace
}  // namespace pannorix
