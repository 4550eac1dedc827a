#pragma once
// The rules of an integer entry box: what may be typed, and what the text becomes
// when the box loses the focus.

#include <string>
#include <string_view>

namespace pannorix {

// True for the characters an integer entry box accepts when typed: digits and '-'.
bool is_integer_entry_character(char32_t c);

// The text after focus-out: the decimal form of the integer that the leading characters
// read as (optional blanks, an optional sign, then digits; reading stops at the first
// other character); a text that reads as zero becomes empty. "007" -> "7", "-5" -> "-5",
// "0" / "00" / "-" / "abc" -> "".
std::string normalise_integer_text(std::string_view text);

}  // namespace pannorix
