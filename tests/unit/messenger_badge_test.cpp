/*
 * Tests make_messenger_badge and make_chat_address, which build HTML badge code and a chat address
 * under a given web base from a style, an account and a tip. badge() wraps the call and fails the
 * test when the result is not ok. picture_badge() writes the expected code for styles 1 and 3,
 * which differ only in the s value. Style 2 closes the img with "/>" and no space, then adds a
 * span holding the account. Account and tip enter the HTML unescaped; only the uid in both
 * addresses is encoded.
 */
#include "generators/messenger/messenger_badge.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/gb18030.h"

namespace pannorix {
namespace {

constexpr const char* base = "http://web.example";
const std::string shop = from_utf8("旗舰店");
const std::string tip = from_utf8("有事联系我哦");
// The encoded form of shop: the UTF-8 bytes of 旗舰店, each written as %XX.
constexpr const char* shop_uid = "%E6%97%97%E8%88%B0%E5%BA%97";

std::string badge(std::optional<int> style, const std::string& account, const std::string& tip) {
    const MessengerBadge result = make_messenger_badge({style, account, tip}, base);
    // prompt is program text, so it is converted to UTF-8 before it goes into the failure message.
    EXPECT_TRUE(result.ok()) << to_utf8(result.prompt);
    return result.code;
}

std::string picture_badge(const std::string& uid, const std::string& s, const std::string& alt) {
    return "<a target=\"_blank\" href=\"http://web.example/msg.aw?v=2&uid=" + uid +
           "&site=cnalichn&s=" + s +
           "&charset=UTF-8\" ><img border=\"0\" src=\"http://web.example/online.aw?v=2&uid=" + uid +
           "&site=cnalichn&s=" + s + "&charset=UTF-8\" alt=\"" + alt + "\" /></a>";
}

TEST(MessengerBadgeTest, EachStyleGivesItsTextWithItsStyleCode) {
    // Style 1 gives s=10, style 3 gives s=12, and style 2 below gives s=11.
    EXPECT_EQ(badge(1, shop, tip), picture_badge(shop_uid, "10", tip));
    EXPECT_EQ(badge(3, shop, tip), picture_badge(shop_uid, "12", tip));
    EXPECT_EQ(
        badge(2, shop, tip),
        "<a target=\"_blank\" href=\"http://web.example/msg.aw?v=2&uid=" + std::string(shop_uid) +
            "&site=cnalichn&s=11&charset=UTF-8\" ><img border=\"0\" "
            "src=\"http://web.example/online.aw?v=2&uid=" +
            shop_uid + "&site=cnalichn&s=11&charset=UTF-8\" alt=\"" + tip +
            "\"/><span style=\"color:#1266c9; vertical-align:top\">" + shop + "</span></a>");
}

TEST(MessengerBadgeTest, AccountAndTipEnterVerbatimAndTheAddressesEncoded) {
    const struct {
        const char* name;
        int style;
        std::string account;
        std::string tip;
        // A fragment that must appear somewhere in the code. The quote case shows a tip quote
        // closing the alt attribute early, because nothing is escaped.
        std::string expected_part;
    } cases[] = {
        {"a space stays in the addresses", 1, "my shop", "", "uid=my shop&site"},
        {"underscore and dot are encoded", 1, "a_b.c", "", "uid=a%5Fb%2Ec&site"},
        {"empty account", 1, "", "", "msg.aw?v=2&uid=&site=cnalichn"},
        {"empty account, empty span", 2, "", "", "vertical-align:top\"></span></a>"},
        {"quote in the tip ends alt early", 1, "a", "say \"hi\"", "alt=\"say \"hi\"\" />"},
        {"markup in the name enters unchanged", 2, "<b>x</b>", "", "top\"><b>x</b></span>"},
        {"placeholder text in the tip is kept", 2, "n", "[NAME][UID]", "alt=\"[NAME][UID]\"/>"},
        {"placeholder text in the account is kept", 2, "[TIP]", "t", "top\">[TIP]</span>"},
    };
    for (const auto& c : cases) {
        const std::string code = badge(c.style, c.account, c.tip);
        EXPECT_NE(code.find(c.expected_part), std::string::npos) << c.name << "\n" << code;
    }
    // With an empty account, the image address also gets an empty uid, not only the link.
    const std::string empty = badge(1, "", "");
    EXPECT_NE(empty.find("online.aw?v=2&uid=&site=cnalichn"), std::string::npos);
}

TEST(MessengerBadgeTest, WithoutAStyleItPromptsAndGivesNoCode) {
    // A missing style, 0 and 4 are all refused; only 1, 2 and 3 produce code.
    for (const std::optional<int> style :
         {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{4}}) {
        const MessengerBadge result = make_messenger_badge({style, shop, tip}, base);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(to_utf8(result.prompt), "请先选择风格哦!");
        // A refused request carries the prompt and an empty code, never partial HTML.
        EXPECT_EQ(result.code, "");
    }
}

// make_chat_address takes no style, and both calls give s=10. The space in "a b_c" stays while the
// underscore becomes %5F.
TEST(ChatAddressTest, UsesTheEncodedAccountAndStyleCode10) {
    EXPECT_EQ(make_chat_address(shop, base), std::string("http://web.example/msg.aw?v=2&uid=") +
                                                 shop_uid + "&site=cnalichn&s=10&charset=UTF-8");
    EXPECT_EQ(make_chat_address("a b_c", base),
              "http://web.example/msg.aw?v=2&uid=a b%5Fc&site=cnalichn&s=10&charset=UTF-8");
}

}  // namespace
}  // namespace pannorix
