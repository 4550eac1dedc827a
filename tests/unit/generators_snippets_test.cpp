// The three small CSS snippets.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "generators/snippets/snippet_code.h"

namespace pannorix {
namespace {

// Two fixed rules on one line, with no line end after them.
TEST(Snippets, CategoryRemovalIsTheFixedRuleWithoutLineEnd) {
    EXPECT_EQ(make_category_removal_code(), ".all-cats{background:none;}.all-cats{display:none;}");
}

// The address goes between url( and ) as typed: spaces are not trimmed, parentheses are not
// escaped, and empty gives url().
TEST(Snippets, FixedBackgroundPlacesTheAddressUnchanged) {
    const struct {
        std::string address;
        std::string expected_url;
    } cases[] = {
        {"", "url()"},
        {"http://img.example/bg.jpg", "url(http://img.example/bg.jpg)"},
        {" a (b) c ", "url( a (b) c )"},
        {from_utf8("背景.jpg"), from_utf8("url(背景.jpg)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make_fixed_background_code(c.address),
                  "body{background-image:" + c.expected_url +
                      ";background-repeat:no-repeat;background-position:center;"
                      "background-attachment:fixed;}");
    }
}

// The preset ends in a space after the style attribute, leaving the img tag open.
TEST(Snippets, SliceFixPresetIs28CharactersEndingInASpace) {
    EXPECT_EQ(slice_fix_preset(), "<img style=\"display:block;\" ");
    EXPECT_EQ(slice_fix_preset().size(), 28u);
}

}  // namespace
}  // namespace pannorix
