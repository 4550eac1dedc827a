// The full-screen poster: six stored texts and the order of substitutions.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "generators/poster/poster_code.h"
#include "generators_test_text.h"

namespace pannorix {
namespace {

using testing::occurrences;

// Builds a poster input; picture and link default to P and L so cases that only test refusal or
// size need not name them.
PosterInput poster(std::optional<ShopKind> shop, std::optional<FullWidth> width, std::string height,
                   std::string picture = "P", std::string link = "L") {
    return {shop, width, std::move(height), std::move(picture), std::move(link)};
}

// A missing shop kind, a missing width or an empty height each gives the same prompt.
TEST(PosterCode, IsRefusedWithoutShopKindWidthOrHeight) {
    const PosterInput cases[] = {
        poster(std::nullopt, FullWidth::px1920, "500"),
        poster(ShopKind::Tmall, std::nullopt, "500"),
        poster(ShopKind::CShop, FullWidth::px1440, ""),
    };
    for (const PosterInput& input : cases) {
        const GeneratedCode result = make_poster_code(input);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.prompt, from_utf8("请选择店铺类型及全屏海报宽度,高度!"));
    }
}

// With height "500" and both addresses "#1"/"#2" the stored text comes back unchanged.
TEST(PosterCode, EachPairHasItsStoredText) {
    const struct {
        ShopKind shop;
        FullWidth width;
        std::size_t bytes;
        const char* block_width;
        const char* offset;
        bool final_line_end;
    } cases[] = {
        {ShopKind::Tmall, FullWidth::px1920, 328, "width:1920px", "left:-960px", false},
        {ShopKind::Tmall, FullWidth::px1680, 328, "width:1680px", "left:-960px", false},
        {ShopKind::Tmall, FullWidth::px1440, 328, "width:1440px", "left:-960px", false},
        {ShopKind::CShop, FullWidth::px1920, 387, "width:1920px", "left:-960px", false},
        {ShopKind::CShop, FullWidth::px1680, 387, "width:1680px", "left:-840px", false},
        {ShopKind::CShop, FullWidth::px1440, 388, "width:1440px", "left:-720px", true},
    };
    for (const auto& c : cases) {
        // Picture #2 and link #1 equal the stored placeholders, so each output is the stored text;
        // the first three cases keep left:-960px for every width, the last three use minus half
        // the width, and only the last ends in LF.
        const std::string code = make_poster_code(poster(c.shop, c.width, "500", "#2", "#1")).code;
        SCOPED_TRACE(c.block_width);
        EXPECT_EQ(code.size(), c.bytes);
        EXPECT_EQ(occurrences(code, c.block_width), 1);
        EXPECT_EQ(occurrences(code, c.offset), 1);
        EXPECT_EQ(occurrences(code, "\r"), 0);
        EXPECT_EQ(occurrences(code, "\n"), c.final_line_end ? 8 : 7);
        EXPECT_EQ(code.ends_with("</div>\n"), c.final_line_end);
        EXPECT_EQ(occurrences(code, from_utf8("全屏海报")), 1);
    }
    const std::string tmall =
        make_poster_code(poster(ShopKind::Tmall, FullWidth::px1920, "500")).code;
    // This shop kind's stored text has a space before the line end after target.
    EXPECT_EQ(occurrences(tmall, "target=\"_blank\"> \n"), 1);
}

TEST(PosterCode, FillsHeightLinkAndPicture) {
    const std::string code =
        make_poster_code(poster(ShopKind::Tmall, FullWidth::px1680, "600", "P.jpg", "L.htm")).code;
    // Height 600 fills both stored height places, L.htm the href and P.jpg the image source.
    EXPECT_EQ(code,
              "<div style=\"height:600px;\">\n"
              "  <div class=\"sn-simple-logo\" style=\"padding:0px;left:50%;top:auto;\">\n"
              "    <div class=\"sn-simple-logo\" style=\"padding:0px;left:-960px;top:auto;\">\n"
              "      <a href=\"L.htm\" style=\"width:1680px;height:600px;display:block;\" "
              "target=\"_blank\"> \n" +
                  from_utf8("<img alt=\"全屏海报\" border=\"0\" src=\"P.jpg\" /></a>\n") +
                  "</div>\n"
                  "  </div>\n"
                  "</div>");

    const std::string empty =
        make_poster_code(poster(ShopKind::CShop, FullWidth::px1920, "abc", "", "")).code;
    EXPECT_EQ(occurrences(empty, "<a href=\"\""), 1);
    EXPECT_EQ(occurrences(empty, "<img src=\"\""), 1);
    // A height of abc is not checked, and empty addresses leave empty attributes.
    EXPECT_EQ(occurrences(empty, "height:abcpx"), 2);
}

TEST(PosterCode, LaterStepsWorkOnWhatEarlierStepsLeft) {
    const struct {
        const char* height;
        const char* picture;
        const char* link;
        const char* expected_href;
        const char* expected_height;
    } cases[] = {
        {"300", "P", "x#2y", "xPy", "300"},      // a "#2" in the link becomes the picture
        {"#1", "P", "L", "L", "L"},              // a "#1" in the height becomes the link
        {"#2", "P", "L", "L", "P"},              // a "#2" in the height becomes the picture
        {"300", "p500", "l500", "l500", "300"},  // a "500" inside an address stays
        {"300", "#1", "L", "L", "300"},          // the picture is never searched for "#1"
    };
    for (const auto& c : cases) {
        // Steps run height, then link, then picture, each over the whole text so far: a height of
        // #1 is replaced by the link, a #2 left by the link step becomes the picture, and the
        // picture goes in last so its own #1 stays.
        const std::string code = make_poster_code(poster(ShopKind::CShop, FullWidth::px1680,
                                                         c.height, c.picture, c.link))
                                     .code;
        SCOPED_TRACE(c.height + std::string(" ") + c.picture + " " + c.link);
        EXPECT_EQ(occurrences(code, "<a href=\"" + std::string(c.expected_href) + "\""), 1);
        // Both height places show whatever the height step left.
        EXPECT_EQ(occurrences(code, "height:" + std::string(c.expected_height) + "px"), 2);
    }
}

// Placeholders inside the values multiply under the chain: 6 KB of input would make
// about 4 GB. The code is made up to the cap and refused above it.
TEST(PosterCode, CodeAboveTheCapIsRefused) {
    const auto make = [](std::size_t picture_bytes) {
        return make_poster_code(poster(ShopKind::Tmall, FullWidth::px1920, "500",
                                       std::string(picture_bytes, 'P'), "L"));
    };
    // Each byte more of the picture adds one byte per "#2" in the stored text.
    const std::size_t base = make(0).code.size();
    const std::size_t per_byte = make(1).code.size() - base;
    ASSERT_GT(per_byte, 0u);
    // The longest picture whose output stays within largest_generated_code, so one byte more must
    // be refused.
    const std::size_t fitting = (largest_generated_code - base) / per_byte;
    const GeneratedCode largest = make(fitting);
    ASSERT_TRUE(largest.ok());
    EXPECT_LE(largest.code.size(), largest_generated_code);
    // The fitting output lies within one picture step of the cap, so fitting is exact.
    EXPECT_GT(largest.code.size() + per_byte, largest_generated_code);

    const std::string prompt = from_utf8("生成的代码超过16MB,请缩短图片或链接地址!");
    EXPECT_EQ(make(fitting + 1).prompt, prompt);
    std::string multiplying;
    for (int i = 0; i < 1000; ++i) multiplying += "#1";
    std::string links;
    for (int i = 0; i < 1000; ++i) links += "#2";
    // Each of the two height places would become 1000 links and each link 1000 pictures of 4000
    // bytes, about 4,000,000,000 bytes per place; the refusal returns empty code.
    const GeneratedCode refused = make_poster_code(
        poster(ShopKind::CShop, FullWidth::px1440, multiplying, std::string(4000, 'P'), links));
    EXPECT_EQ(refused.prompt, prompt);
    EXPECT_TRUE(refused.code.empty());
}

}  // namespace
}  // namespace pannorix
