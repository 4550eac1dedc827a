// The counter page is parsed only as far as the lookup needs and no deeper than a sane
// nesting: these pages are larger than what is parsed first, so each case shows that a
// prefix gives the answer of the whole page, or that a hostile page stays cheap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/counter/counter_page.h"
#include "app/counter/page_document.h"
#include "app/counter/user_count.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

const std::string label = "<LABEL style=\"COLOR: yellow\" id=zxrsts>37</LABEL>";

std::string repeated(const std::string& part, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += part;
    return text;
}

// Markup that the parser keeps out of the tree's text: a comment of `bytes`.
std::string padding(std::size_t bytes) { return "<!--" + std::string(bytes, '.') + "-->"; }

std::string divs(int from, int to) {
    std::string html;
    for (int n = from; n <= to; ++n) html += "<div>div " + std::to_string(n) + "</div>";
    return html;
}

struct Selection {
    std::string inner_html;  // UTF-8
    int running_count = 0;
};

Selection select(const std::string& html) {
    PageDocument document;
    document.bind_to_source(std::make_shared<const std::string>(html));
    Selection selection;
    document.find_div("25", 0, selection.running_count);
    selection.inner_html = to_utf8(document.div_inner_html("25", 0));
    return selection;
}

std::string count_on(std::string html) {
    CounterPage page;
    page.begin_load();
    page.end_load(std::move(html));
    return to_utf8(read_user_count(page));
}

TEST(PageBoundsTest, APrefixDecidesOnlyWhatTheRestOfThePageCannotChange) {
    const std::string cell_text = repeated("cell text ", 40 << 10);
    const struct {
        const char* name;
        std::string html;
        std::string inner_html;
        int running_count;
    } cases[] = {
        {"the 25th DIV near the top of a large page",
         "<body>" + divs(1, 24) + "<div>" + label + "</div>" + divs(26, 30) + padding(1 << 20),
         label, 25},
        {"a DIV cut in the middle is read whole",
         "<body>" + divs(1, 24) + "<div>" + repeated("<span>x</span>", 64 << 10) + label + "</div>",
         repeated("<span>x</span>", 64 << 10) + label, 25},
        // Content misplaced in a table's row goes in front of the table, so it comes
        // before the 25th DIV in the cell.
        {"a DIV moved in front of an open table",
         "<body><table><tr><td>" + divs(1, 25) + cell_text + "</td><div id=25>moved</div></tr>",
         "moved", 1},
        {"an open DIV whose text grows into the identifier",
         "<body><div><div id=25></div>" + padding(64 << 10) + "25</div>" + divs(3, 30),
         "<div id=25></div>" + padding(64 << 10) + "25", 1},
        {"the count far down a page of paragraphs",
         "<body>" + repeated("<p>这是一段介绍文字。", 1 << 20) + "<div id=25>" + label + "</div>",
         label, 1},
    };
    for (const auto& c : cases) {
        const Selection selection = select(c.html);
        EXPECT_EQ(selection.inner_html, c.inner_html) << c.name;
        EXPECT_EQ(selection.running_count, c.running_count) << c.name;
    }
}

// Pages nested far deeper than any real page: a count above the nesting is read, one
// inside or below it is not, and neither costs more than a moment.
TEST(PageBoundsTest, DeepNestingEndsWhatIsParsed) {
    const std::string counter = "<body>" + divs(1, 24) + "<div>" + label + "</div>";
    const std::string kinds[] = {
        "<b>",
        "<div>",
        "<table><tr><td>",
        "<span><i>",
        "<ul><li>",
        "<font color=red><center>",
        // End tags that the parser ignores leave the nesting as deep as before.
        "<span><div></span>",
        "<div><table><tr><td></div>",
        "<b><div></b>",
    };
    for (const std::string& kind : kinds) {
        const std::string nesting = repeated(kind, 200 << 10);
        EXPECT_EQ(count_on(counter + nesting), "37") << kind << " below the count";
        EXPECT_EQ(count_on("<body>" + nesting + divs(1, 24) + "<div>" + label + "</div>"), "")
            << kind << " above the count";
    }
    // Formatting elements with different attributes that blocks close are opened again
    // by the parser at each text, so they nest as deep as written ones.
    std::string reopened = "<body>";
    for (int n = 0; reopened.size() < (200 << 10); ++n) {
        reopened += "<p><b id=" + std::to_string(n) + ">x</p>";
    }
    EXPECT_EQ(count_on(counter + reopened), "37");
    EXPECT_EQ(count_on(reopened + divs(1, 24) + "<div>" + label + "</div>"), "");
}

// Sloppy markup that real pages are full of closes its elements implicitly: however much
// of it, the count after it is read.
TEST(PageBoundsTest, LongSloppyButShallowPagesAreReadToTheEnd) {
    const std::string kinds[] = {
        "<p>paragraph",
        "<ul><li><a href=/item>item</ul>",
        "<li><a href=/x>item",
        "<table><tr><td>a<td>b</table>",
        "<tr><td>cell",
        "<select><option>a<option>b</select>",
        "<dl><dt>a<dd>b</dl>",
        "<p><font color=red>red</p>",
        "<h1>a<h2>b",
        "<br><img src=a.jpg><input><hr>",
        "<center><b>bold</center>",
        "<script>document.write('<div>');</script>",
    };
    for (const std::string& kind : kinds) {
        const std::string html =
            "<body>" + repeated(kind, 128 << 10) + "</table></ul><div id=25>" + label + "</div>";
        EXPECT_EQ(count_on(html), "37") << kind;
    }
}

TEST(PageBoundsTest, AFlatPageOfSeveralMegabytes) {
    const std::string item = "<div class=item><a href=/p><img src=/p.jpg></a><p>商品介绍</p></div>";
    const std::string top = "<body>" + divs(1, 24) + "<div>" + label + "</div>";
    EXPECT_EQ(count_on(top + repeated(item, 8 << 20)), "37") << "count near the top";
    EXPECT_EQ(count_on("<body>" + repeated("<p>商品介绍</p>", 2 << 20) + "<div id=25>" + label +
                       "</div>" + repeated(item, 64 << 10)),
              "37")
        << "count near the end";
    // Past the nodes that one parse may hold, a count is not read.
    const std::string line_breaks = repeated("<br>", 6 << 20);
    EXPECT_EQ(count_on(top + line_breaks), "37") << "count above more nodes than are parsed";
    EXPECT_EQ(count_on("<body>" + line_breaks + "<div id=25>" + label + "</div>"), "")
        << "count below them";
}

}  // namespace
}  // namespace pannorix
