#pragma once
// The program's text is a byte string in GB18030 (the superset of GBK): every GBK
// character keeps its exact GBK bytes. This module is the one place that converts. It
// follows the 2022 mapping, which is one-to-one: every Unicode scalar value has exactly
// one GB18030 code and comes back from it as itself.

#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

// UTF-8 to program text. Each invalid UTF-8 sequence becomes U+FFFD.
std::string from_utf8(std::string_view utf8);

// UTF-8 to program text, or nothing when the input is not valid UTF-8.
std::optional<std::string> from_utf8_strict(std::string_view utf8);

// Program text to UTF-8. Bytes that are not GB18030 become U+FFFD.
std::string to_utf8(std::string_view text);

// Bytes received from outside become text up to the first zero byte.
std::string text_from_bytes(std::string_view bytes);

// Byte length of the character that starts at text[pos]: 1 for ASCII, 2 for a
// GBK double-byte character, 4 for a GB18030 four-byte character. A lead byte at the
// end of the text counts as one byte (so does a position past the end).
std::size_t character_length(std::string_view text, std::size_t pos);

}  // namespace pannorix
