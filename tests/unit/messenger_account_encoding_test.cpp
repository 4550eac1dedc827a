/*
 * Checks encode_account on program text built with from_utf8. Each character that decodes is
 * written as the %XX of its UTF-8 bytes. Printable ASCII punctuation becomes the %XX of its own
 * code. Letters, digits, space and control bytes other than CR, LF and TAB pass through unchanged.
 * Bytes that form no character are encoded one at a time, and the walk resumes at the next byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/text/gb18030.h"
#include "generators/messenger/account_encoding.h"

namespace pannorix {
namespace {

TEST(EncodeAccountTest, EncodesCharactersAsUtf8AndReservedAsciiAsItsCode) {
    const struct {
        const char* name;
        // Held in the program's own encoding, which is why non-ASCII accounts go through from_utf8
        // first.
        std::string account;  // program text
        std::string encoded;
    } cases[] = {
        {"Chinese shop name", from_utf8("旗舰店"), "%E6%97%97%E8%88%B0%E5%BA%97"},
        {"space stays, dot encoded", "a b.c", "a b%2Ec"},
        {"underscore", "shop_1", "shop%5F1"},
        {"percent sign", "100%", "100%25"},
        {"letters and digits unchanged", "kd36AZaz09", "kd36AZaz09"},
        {"mixed ASCII and Chinese", from_utf8("kd36旗舰店"), "kd36%E6%97%97%E8%88%B0%E5%BA%97"},
        {"CR, LF and TAB", "a\r\n\tb", "a%0D%0A%09b"},
        {"other control bytes unchanged", std::string("a\x01\x1b\x7f", 4), "a\x01\x1b\x7f"},
        {"empty", "", ""},
        {"four-byte character as its UTF-8 bytes", from_utf8("店😀"), "%E5%BA%97%F0%9F%98%80"},
        {"GBK-only punctuation", from_utf8("："), "%EF%BC%9A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode_account(c.account), c.encoded) << c.name;
    }
}

TEST(EncodeAccountTest, EveryPrintableAsciiPunctuationCharacterIsReserved) {
    const std::string punctuation = "`~!@#$%^&*()-_=+[{]};:'\\|,<.>/?\"";
    // The printable ASCII range holds 95 characters: 26 upper-case letters, 26 lower-case letters,
    // 10 digits, the space, and these 32. A lost escape in the literal would change the count and
    // stop the test here.
    ASSERT_EQ(punctuation.size(), 32u);
    for (const char c : punctuation) {
        char expected[4];
        // For '.' (0x2E) this writes "%2E". The buffer of 4 holds those three characters plus the
        // terminator.
        std::snprintf(expected, sizeof expected, "%%%02X", static_cast<unsigned char>(c));
        EXPECT_EQ(encode_account(std::string(1, c)), expected) << c;
    }
}

// Bytes that do not form a character are kept one by one as their %XX, and the walk
// goes on with the next byte, so a decoder gets every byte back.
TEST(EncodeAccountTest, BytesThatAreNoCharacterAreEncodedOneByOne) {
    // For "four-byte form cut short", 0x81 alone gives %81. The next byte, 0x30, is then read on
    // its own as the digit '0' and stays as it is, and the last 0x81 gives %81, so the result is
    // %810%81.
    const struct {
        const char* name;
        std::string account;
        std::string encoded;
    } cases[] = {
        {"lead byte cut off at the end", "ab\xB0", "ab%B0"},
        {"lead byte before a space", "\x81 x", "%81 x"},
        {"lead byte before reserved ASCII", "\x81.", "%81%2E"},
        {"two bytes that are no pair", "\xFF\xFF", "%FF%FF"},
        {"0x80 then a valid character", "\x80" + from_utf8("店"), "%80%E5%BA%97"},
        {"four-byte form cut short", "\x81\x30\x81", "%810%81"},
        {"among valid characters", from_utf8("店") + "\x81 x" + from_utf8("铺"),
         "%E5%BA%97%81 x%E9%93%BA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode_account(c.account), c.encoded) << c.name;
    }
}

}  // namespace
}  // namespace pannorix
