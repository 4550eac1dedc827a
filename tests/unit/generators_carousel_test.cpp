// The full-screen carousel: its stored templates and the order of substitutions.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "carousel_templates_embedded.h"
#include "generators/carousel/carousel_code.h"
#include "generators_test_text.h"

namespace pannorix {
namespace {

using testing::occurrences;

// Builds an input with only the width and height set, so every picture, link, arrow and shadow box
// stays an empty string.
CarouselInput sized(FullWidth width, std::string height) {
    CarouselInput input;
    input.width = width;
    input.height = std::move(height);
    return input;
}

// Placeholder for box number box in the form the stored templates hold it, converted with
// from_utf8 so a byte search finds it.
std::string placeholder(int box) { return from_utf8("编辑框" + std::to_string(box) + ".内容"); }

// All three width templates share one length and layout, so each check holds for every width; the
// trailing spaces before some CR LF pairs are part of the stored bytes.
TEST(CarouselTemplates, AreStoredWithTheirExactBytes) {
    for (std::string_view text :
         {carousel_templates::carousel_1920_html(), carousel_templates::carousel_1680_html(),
          carousel_templates::carousel_1440_html()}) {
        EXPECT_EQ(text.size(), 5247u);
        EXPECT_EQ(occurrences(text, "\r\n"), 53);
        // Equal counts of CR LF and of LF mean every line end carries its CR.
        EXPECT_EQ(occurrences(text, "\n"), 53) << "a line end without CR";
        EXPECT_TRUE(text.ends_with("\r\n</div>"));
        EXPECT_EQ(occurrences(text, "\r\n\t\t\t\t\t<img src="), 2);
        EXPECT_EQ(occurrences(text, "</ul>   \r\n"), 1);
        EXPECT_EQ(occurrences(text, "</div>    \r\n"), 2);
        EXPECT_EQ(occurrences(text, "</div>  \r\n"), 1);
        // The sixteen copies of 650 are the stored heights that the input height replaces,
        // matching the sixteen 400px counted in FillsHeightsAndEveryBox.
        EXPECT_EQ(occurrences(text, "650"), 16);
        EXPECT_EQ(occurrences(text, placeholder(5)), 2);
        EXPECT_EQ(occurrences(text, placeholder(6)), 1);
    }
}

// An empty height is refused the same way as a missing width, with the same prompt.
TEST(CarouselCode, IsRefusedWithoutWidthOrHeight) {
    CarouselInput no_width;
    no_width.height = "400";
    for (const CarouselInput& input : {no_width, sized(FullWidth::px1920, "")}) {
        const GeneratedCode result = make_carousel_code(input);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.prompt, from_utf8("请选择轮播宽度或输入高度"));
    }
}

// Each width brings its own full width, a left offset of minus half of it (1920 gives -960) and
// its own thumbnail width.
TEST(CarouselCode, ExchangesTheNumbersOfEachWidth) {
    const struct {
        FullWidth width;
        const char* full;
        const char* offset;
        const char* thumbnail;
    } cases[] = {
        {FullWidth::px1920, "1920", "left:-960px", "width=\"137px\""},
        {FullWidth::px1680, "1680", "left:-840px", "width=\"120px\""},
        {FullWidth::px1440, "1440", "left:-720px", "width=\"103px\""},
    };
    for (const auto& c : cases) {
        const std::string code = make_carousel_code(sized(c.width, "400")).code;
        EXPECT_EQ(occurrences(code, c.full), 25) << c.full;
        EXPECT_EQ(occurrences(code, c.offset), 2) << c.full;
        EXPECT_EQ(occurrences(code, c.thumbnail), 5) << c.full;
        // Only two negative left offsets exist in the output, so no other width's offset survives
        // the exchange.
        EXPECT_EQ(occurrences(code, "left:-"), 2) << c.full;
        EXPECT_EQ(occurrences(code, "'viewSize':[" + std::string(c.full) + "]"), 1);
        // Numbers shared by all widths stay.
        for (const char* kept : {"top:605px", "[-500,0]", "[500,0]", "width:950px", "46px"}) {
            EXPECT_GE(occurrences(code, kept), 1) << c.full << " " << kept;
        }
    }
}

// With every box empty, all sixteen heights become 400px and every placeholder is removed rather
// than kept, leaving an empty shadow url and five empty hrefs.
TEST(CarouselCode, FillsHeightsAndEveryBox) {
    CarouselInput input = sized(FullWidth::px1680, "400");
    const std::string empty = make_carousel_code(input).code;
    EXPECT_EQ(occurrences(empty, "400px"), 16);
    EXPECT_EQ(occurrences(empty, "650"), 0);
    EXPECT_EQ(occurrences(empty, ".内容"), 0);
    EXPECT_EQ(occurrences(empty, "background: url() repeat;top:605px;"), 1);
    EXPECT_EQ(occurrences(empty, "href=\"\""), 5);

    input.left_arrow = "L.png";
    input.right_arrow = "R.png";
    input.shadow = "S.png";
    for (int k = 0; k < 5; ++k) {
        input.pictures[k] = "P" + std::to_string(k + 1) + ".jpg";
        input.links[k] = "http://item/" + std::to_string(k + 1);
    }
    const std::string code = make_carousel_code(input).code;
    EXPECT_EQ(occurrences(code, "<img src=\"L.png\" />"), 1);
    EXPECT_EQ(occurrences(code, "<img src=\"R.png\" />"), 1);
    EXPECT_EQ(occurrences(code, "url(S.png) repeat"), 1);
    // Each picture appears twice, once at the full width of 1680 and once at the thumbnail width
    // of 120, while each link appears once.
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(occurrences(code, "<img src=\"P" + n + ".jpg\" width=\"1680px\""), 1) << k;
        EXPECT_EQ(occurrences(code, "<img src=\"P" + n + ".jpg\" width=\"120px\""), 1) << k;
        EXPECT_EQ(occurrences(code, "href=\"http://item/" + n + "\""), 1) << k;
    }
}

TEST(CarouselCode, LaterStepsWorkOnWhatEarlierStepsLeft) {
    CarouselInput input = sized(FullWidth::px1920, "-5");
    input.left_arrow = "a650" + placeholder(9) + placeholder(2);  // later box, own box, height
    input.pictures[2] = "third.jpg";
    // The height goes in first, so the 650 inside the arrow text is not replaced; boxes then go in
    // by number, so the box 9 placeholder carried in by the arrow becomes the third picture while
    // the arrow's own placeholder stays.
    const std::string code = make_carousel_code(input).code;
    // A negative height is placed as typed.
    EXPECT_EQ(occurrences(code, "-5px"), 16);
    EXPECT_EQ(occurrences(code, "<img src=\"a650third.jpg" + placeholder(2) + "\" />"), 1);

    // A height of "650" leaves every height as stored.
    const std::string same = make_carousel_code(sized(FullWidth::px1920, "650")).code;
    EXPECT_EQ(occurrences(same, "650"), 16);
}

// Each box's text holds the next box's placeholder many times: the text multiplies at
// every step, and the carousel refuses once it would pass the cap.
TEST(CarouselCode, CodeAboveTheCapIsRefused) {
    CarouselInput input = sized(FullWidth::px1440, "400");
    std::string* boxes[] = {&input.left_arrow, &input.right_arrow, &input.shadow,
                            &input.pictures[0], &input.links[0]};
    for (int k = 0; k < 4; ++k) {
        // Each box holds 100 copies of the next box's placeholder, so one stored place of the
        // first box would grow to 100 × 100 × 100 × 100 = 100,000,000 copies of the last box's x,
        // far above the cap.
        for (int i = 0; i < 100; ++i) *boxes[k] += placeholder(k + 3);
    }
    *boxes[4] = "x";
    const GeneratedCode refused = make_carousel_code(input);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.prompt, from_utf8("生成的代码超过16MB,请缩短图片或链接地址"));

    // A text just as long without the multiplying placeholders is made.
    for (int k = 0; k < 4; ++k) *boxes[k] = std::string(boxes[k]->size(), 'a');
    EXPECT_TRUE(make_carousel_code(input).ok());
}

}  // namespace
}  // namespace pannorix
