#pragma once
// The percent-encoding of a messenger account for the "uid" value of the messenger's
// addresses.

#include <string>
#include <string_view>

namespace pannorix {

// Walks the program text byte by byte: a character of two or four bytes is written as
// the %XX of its UTF-8 bytes; the 32 printable ASCII punctuation characters and CR, LF
// and TAB as the %XX of their code; letters, digits, the space and the other control
// characters unchanged. A byte that does not start a valid character (an invalid pair,
// a lead byte cut off at the end) is written as its own %XX and the walk goes on with
// the next byte, so every byte of the account survives the encoding.
std::string encode_account(std::string_view account);

}  // namespace pannorix
