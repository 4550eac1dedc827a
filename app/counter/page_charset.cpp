/*
 * Converts a fetched page's bytes to UTF-8. A UTF-8 byte order mark is stripped and wins.
 * Otherwise the first recognised charset label in the first 1024 bytes chooses between passing the
 * bytes through and converting them with to_utf8. Otherwise, whether from_utf8_strict accepts the
 * bytes decides.
 */
#include "app/counter/page_charset.h"

#include <algorithm>
#include <array>

#include "base/text/gb18030.h"

namespace pannorix {
namespace {

enum class Charset { undeclared, utf8, gb18030 };

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower_case(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// Labels match after ASCII lower-casing, so "GBK" becomes "gbk" and gives gb18030; any other label
// gives undeclared, so the caller keeps looking.
Charset charset_of_label(std::string_view label) {
    static constexpr std::array<std::string_view, 3> utf8_labels{"utf-8", "utf8",
                                                                 "unicode-1-1-utf-8"};
    static constexpr std::array<std::string_view, 8> chinese_labels{
        "gbk", "gb2312", "gb18030", "x-gbk", "cp936", "windows-936", "csgb2312", "chinese"};
    const std::string name = lower_case(label);
    if (std::find(utf8_labels.begin(), utf8_labels.end(), name) != utf8_labels.end()) {
        return Charset::utf8;
    }
    if (std::find(chinese_labels.begin(), chinese_labels.end(), name) != chinese_labels.end()) {
        return Charset::gb18030;
    }
    return Charset::undeclared;
}

// The first "charset=" among the page's first 1024 bytes, as a browser's pre-scan
// finds <meta charset="..."> and <meta http-equiv content="text/html; charset=...">.
Charset declared_charset(std::string_view bytes) {
    constexpr std::size_t prescan_length = 1024;
    const std::string head = lower_case(bytes.substr(0, prescan_length));
    for (std::size_t at = head.find("charset"); at != std::string::npos;
         at = head.find("charset", at + 1)) {
        // 7 is the length of "charset"; unless blanks and then '=' follow, this occurrence is
        // skipped (say "charsets" or plain text).
        std::size_t pos = at + 7;
        while (pos < head.size() && head[pos] == ' ') ++pos;
        if (pos >= head.size() || head[pos] != '=') continue;
        ++pos;
        while (pos < head.size() && (head[pos] == ' ' || head[pos] == '"' || head[pos] == '\'')) {
            ++pos;
        }
        // The label ends at a quote, blank, ';', '>' or '/', or runs to the end of the head;
        // `charset="utf-8">` yields "utf-8".
        const std::size_t end = head.find_first_of("\"' ;>/", pos);
        const Charset charset = charset_of_label(
            std::string_view(head).substr(pos, end == std::string::npos ? end : end - pos));
        if (charset != Charset::undeclared) return charset;
    }
    return Charset::undeclared;
}

}  // namespace

std::string page_as_utf8(std::string_view bytes) {
    constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";
    // The mark is dropped from the result and overrides any declared charset.
    if (bytes.starts_with(utf8_bom)) return std::string(bytes.substr(utf8_bom.size()));
    switch (declared_charset(bytes)) {
        case Charset::utf8:
            return std::string(bytes);
        case Charset::gb18030:
            return to_utf8(bytes);
        case Charset::undeclared:
            break;
    }
    // Bytes that from_utf8_strict accepts are kept as they are; all others are decoded with
    // to_utf8.
    return from_utf8_strict(bytes) ? std::string(bytes) : to_utf8(bytes);
}

}  // namespace pannorix
