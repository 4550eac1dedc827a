// The rules of an integer entry box: what may be typed and what the text becomes on leaving.

#include "base/text/integer_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pannorix {
namespace {

TEST(IntegerEntry, AcceptsDigitsAndMinusOnly) {
    for (char32_t c = U'0'; c <= U'9'; ++c) EXPECT_TRUE(is_integer_entry_character(c));
    EXPECT_TRUE(is_integer_entry_character(U'-'));
    for (char32_t c : {U'+', U' ', U'.', U'a', U'e', U'x', U'/', U':', U'\t', U'\0', U'０', U'五',
                       U'\U0001F600'}) {
        EXPECT_FALSE(is_integer_entry_character(c)) << static_cast<unsigned>(c);
    }
}

struct NormaliseCase {
    std::string text;
    std::string expected;
};

TEST(IntegerEntry, NormalisesOnFocusOut) {
    const std::vector<NormaliseCase> cases = {
        // Leading zeros, a sign, and a zero that leaves the box empty.
        {"007", "7"},
        {"-5", "-5"},
        {"0", ""},
        {"00", ""},
        {"-", ""},
        {"abc", ""},
        {"", ""},
        // Reading rules: blanks, one sign, digits up to the first other character.
        {"650", "650"},
        {"  42", "42"},
        {"\t12", "12"},
        {"+8", "8"},
        {"-0", ""},
        {"--5", ""},
        {"5-3", "5"},
        {"12abc", "12"},
        {"1 2", "1"},
        {"- 5", ""},
        {"\xD6\xD0"
         "12",
         ""},  // a pasted text that does not begin with a number
        {"-007", "-7"},
        // The int32 range, and saturation of longer numbers.
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"2147483648", "2147483647"},
        {"-2147483649", "-2147483648"},
        {"99999999999999999999999999999", "2147483647"},
        {"-99999999999999999999999999999", "-2147483648"},
        {"0000000000000000000000000000001", "1"},
    };
    for (const NormaliseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normalise_integer_text(c.text), c.expected);
    }
}

}  // namespace
}  // namespace pannorix
