#include "base/text/text_ops.h"

#include <algorithm>
#include <cstddef>

#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// "#引号" in GB18030 (and GBK): '#', 引 = D2 FD, 号 = BA C5.
constexpr std::string_view quote_marker = "#\xD2\xFD\xBA\xC5";

char fold_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool matches_at(std::string_view text, std::size_t pos, std::string_view needle, bool ignore_case) {
    if (!ignore_case) return text.compare(pos, needle.size(), needle) == 0;
    // Only an ASCII letter that is a character of its own folds: the second byte of a
    // double-byte character (丄 = 81 41, 乤 = 81 61) is compared exactly. As the match
    // begins at a character boundary and every byte that is not ASCII must be identical,
    // the needle's characters line up with the text's.
    for (std::size_t i = 0; i < needle.size();) {
        const std::size_t length = character_length(needle, i);
        if (length == 1) {
            if (fold_ascii(text[pos + i]) != fold_ascii(needle[i])) return false;
        } else if (text.compare(pos + i, length, needle.substr(i, length)) != 0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

int find_text(std::string_view text, std::string_view needle, int start, bool ignore_case) {
    const std::size_t first = static_cast<std::size_t>(std::max(start, 1)) - 1;  // 0-based
    if (first >= text.size()) return -1;  // nothing left to search
    if (needle.empty()) return 1;         // 1 whatever the start position, as callers expect
    // The first character boundary at or after the start: a start position inside a
    // character does not make its later bytes candidates.
    std::size_t pos = 0;
    while (pos < first) pos += character_length(text, pos);
    for (; pos < text.size() && needle.size() <= text.size() - pos;
         pos += character_length(text, pos)) {
        if (matches_at(text, pos, needle, ignore_case)) return static_cast<int>(pos + 1);
    }
    return -1;
}

std::string text_between(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, int start, bool case_sensitive) {
    const std::string opening = replace_all(start_marker, quote_marker, "\"");
    const std::string closing = replace_all(end_marker, quote_marker, "\"");
    const bool ignore_case = !case_sensitive;
    int p = find_text(text, opening, start, ignore_case);
    if (p != -1) p += static_cast<int>(opening.size());
    const int q = find_text(text, closing, p, ignore_case);
    // q < p only happens with an empty end marker, for which find_text answers 1.
    if (p == -1 || q == -1 || q < p) return {};
    return std::string(
        text.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(q - p)));
}

std::optional<std::string> replace_all_within(std::string_view text, std::string_view placeholder,
                                              std::string_view value, std::size_t limit) {
    if (text.size() > limit) return std::nullopt;
    if (placeholder.empty()) return std::string(text);  // nothing to look for
    std::string out;
    out.reserve(text.size());
    // Appends a piece unless the result would pass the limit: then the work stops there.
    const auto append = [&out, limit](std::string_view piece) {
        if (piece.size() > limit - out.size()) return false;
        out.append(piece);
        return true;
    };
    std::size_t copied = 0;  // a character boundary: everything before it is in out
    for (std::size_t hit; (hit = text.find(placeholder, copied)) != std::string_view::npos;) {
        // Walk the characters up to the raw hit: a hit on the second byte of a character
        // is no match, and the search goes on behind that character.
        std::size_t boundary = copied;
        while (boundary < hit) {
            boundary += std::min(character_length(text, boundary), text.size() - boundary);
        }
        if (!append(text.substr(copied, boundary - copied))) return std::nullopt;
        copied = boundary;
        if (boundary == hit) {
            if (!append(value)) return std::nullopt;
            copied += placeholder.size();
        }
    }
    if (!append(text.substr(copied))) return std::nullopt;
    return out;
}

std::string replace_all(std::string_view text, std::string_view placeholder,
                        std::string_view value) {
    return *replace_all_within(text, placeholder, value, std::string::npos);
}

}  // namespace pannorix
