// GB18030 both ways: valid program text comes back byte for byte through UTF-8, every
// code point comes back through program text, and a byte that is not text is reported
// as U+FFFD, never turned into "?" or dropped in silence.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/gb18030.h"
#include "fuzz_input.h"

namespace {

using pannorix::fuzz::require;

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

std::size_t count(std::string_view text, char c) {
    std::size_t n = 0;
    for (const char byte : text) n += byte == c;
    return n;
}

void append_utf8(std::string& out, std::uint32_t code_point) {
    const auto put = [&out](std::uint32_t byte) { out += static_cast<char>(byte); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | code_point >> 6);
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        put(0xE0 | code_point >> 12);
        put(0x80 | (code_point >> 6 & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | code_point >> 18);
        put(0x80 | (code_point >> 12 & 0x3F));
        put(0x80 | (code_point >> 6 & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
}

// The input read as program text.
void check_decoding(std::string_view text) {
    const std::string utf8 = pannorix::to_utf8(text);
    require(pannorix::from_utf8_strict(utf8).has_value());
    // Bad bytes become U+FFFD; the "?" of the text stay as many as they were.
    require(count(utf8, '?') == count(text, '?'));
    if (utf8.find(replacement) == std::string::npos) {
        require(pannorix::from_utf8(utf8) == text);
    }
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = pannorix::character_length(text, at);
        require(length == 1 || length == 2 || length == 4);
        at += length;
    }
}

// The input read as code points, three bytes each.
void check_code_points(std::string_view bytes) {
    std::string utf8;
    for (std::size_t at = 0; at + 3 <= bytes.size(); at += 3) {
        std::uint32_t code_point = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            code_point = code_point << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        }
        code_point %= 0x110000;
        if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;  // not a scalar value
        append_utf8(utf8, code_point);
    }
    const auto text = pannorix::from_utf8_strict(utf8);
    require(text.has_value());
    require(pannorix::to_utf8(*text) == utf8);
    require(count(*text, '?') == count(utf8, '?'));
}

// The input read as UTF-8: only valid UTF-8 is accepted strictly, and the lenient form
// keeps every valid character.
void check_encoding(std::string_view utf8) {
    const auto strict = pannorix::from_utf8_strict(utf8);
    const std::string lenient = pannorix::from_utf8(utf8);
    if (strict) {
        require(*strict == lenient);
        require(pannorix::to_utf8(*strict) == utf8);
    }
    require(count(lenient, '?') == count(utf8, '?'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_decoding(bytes);
    check_code_points(bytes);
    check_encoding(bytes);
    const std::string text = pannorix::text_from_bytes(bytes);
    require(text == bytes.substr(0, bytes.find('\0')));
    return 0;
}
