// The navigation CSS generator and its colour formatter.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/text/gb18030.h"
#include "generators/navigation/css_colour.h"
#include "generators/navigation/navigation_css.h"

namespace pannorix {
namespace {

// Splits on CR LF and records a failure if any text follows the last pair, so every CSS line must
// end in CR LF.
std::vector<std::string> lines_of(const std::string& css) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = css.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(css.substr(start, end - start));
    }
    EXPECT_EQ(start, css.size()) << "text after the last CR LF";
    return lines;
}

// The lowest byte is red, then green, then blue: 255 + 128×256 + 5×65536 gives ff, 80 and 05, and
// the top byte is dropped.
TEST(CssColour, WritesRedGreenBlueAsTwoLowercaseDigitsEach) {
    const struct {
        std::uint32_t colour;
        const char* css;
    } cases[] = {
        {0, "#000000"},
        {255 + 128 * 256 + 5 * 65536, "#ff8005"},
        {5, "#050000"},
        {255 * 65536, "#0000ff"},
        {0x0A0B0C, "#0c0b0a"},
        {0xFFFFFF, "#ffffff"},
        {0xFF000000u | 0x123456, "#563412"},  // bits above blue are not a colour
    };
    for (const auto& c : cases) EXPECT_EQ(css_colour(c.colour), c.css) << c.colour;
}

// With every colour 0 and every field empty, each colour becomes #000000 and each field leaves a
// gap, as in margin:0 0 px 0 and url().
TEST(NavigationCss, UntouchedPageGivesTheBlackTemplateWithEmptyFields) {
    const std::string css = make_navigation_css({});
    EXPECT_EQ(css.size(), 1308u);
    const auto lines = lines_of(css);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], ".skin-box-bd .menu-list .link{background:#000000;}");
    EXPECT_EQ(
        lines[19],
        ".skin-box-bd .menu-list .menu-selected .link .title{background:none;color:#000000;}");
    EXPECT_EQ(lines[20], ".popup-inner .cats-tree .fst-cat{border-top:solid 1px #000000;}");
    EXPECT_EQ(lines[21], ".popup-content .cats-tree{margin:0 0 px 0;}");
    EXPECT_EQ(lines[22], ".all-cats .link .popup-icon{background:url();}");
    EXPECT_EQ(lines[23], ".menu-list .link .popup-icon{background:url();}");
    EXPECT_EQ(lines[24], ".menu-list .menu{margin:0;padding:0px px;}");
}

// Which output lines (1-based) each colour fills.
TEST(NavigationCss, EachColourFillsItsOwnLines) {
    const std::vector<std::set<int>> lines_of_colour = {
        {4},     {6}, {1, 2, 3}, {5},  {9},  {11}, {12}, {13}, {14},
        {7, 21}, {8}, {15},      {16}, {10}, {17}, {18}, {19}, {20},
    };
    const auto black = lines_of(make_navigation_css({}));
    for (std::size_t n = 0; n < 18; ++n) {
        NavigationCssInput input;
        // Only one colour is set per pass, so every changed line belongs to it.
        input.colours[n] = 255 + 128 * 256 + 5 * 65536;
        const auto lines = lines_of(make_navigation_css(input));
        ASSERT_EQ(lines.size(), 25u);
        std::set<int> changed;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line counts as filled when it differs from the all-black output, and it must then
            // hold the test colour.
            if (lines[i] == black[i]) continue;
            changed.insert(static_cast<int>(i) + 1);
            EXPECT_NE(lines[i].find("#ff8005"), std::string::npos) << lines[i];
        }
        EXPECT_EQ(changed, lines_of_colour[n]) << "colour " << n + 1;
    }
}

// Fields are copied without parsing: 007 keeps its zeros, -5 stays negative, and bracketed words
// that look like marks are not replaced.
TEST(NavigationCss, FieldsArePlacedAsTyped) {
    NavigationCssInput input;
    input.item_padding = "-5";
    input.tree_margin = "007";
    // Values that look like marks are text of the user's, not marks.
    input.all_icon = "http://x/a b\"(1).png[C3]";
    input.first_icon = from_utf8("图标[PADDING].gif");
    const auto lines = lines_of(make_navigation_css(input));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[21], ".popup-content .cats-tree{margin:0 0 007px 0;}");
    EXPECT_EQ(lines[22], ".all-cats .link .popup-icon{background:url(http://x/a b\"(1).png[C3]);}");
    EXPECT_EQ(lines[23],
              from_utf8(".menu-list .link .popup-icon{background:url(图标[PADDING].gif);}"));
    EXPECT_EQ(lines[24], ".menu-list .menu{margin:0;padding:0px -5px;}");
}

}  // namespace
}  // namespace pannorix
