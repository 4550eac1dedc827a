#include "base/text/gb18030.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/text/gb18030_table.h"

namespace pannorix {
namespace {

using gb18030::moved_characters;
using gb18030::two_byte_table;

constexpr char replacement_character[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Four-byte codes count linearly: b1 0x81-0xFE, b2 0x30-0x39, b3 0x81-0xFE, b4 0x30-0x39.
// The first 39420 stand for the BMP code points outside the two-byte part, in code point
// order; from 189000 on they stand for U+10000-U+10FFFF in order. The rest is unassigned.
constexpr std::uint32_t four_byte_bmp_count = 39420;
constexpr std::uint32_t four_byte_supplementary_start = 189000;
constexpr std::uint32_t four_byte_supplementary_end = four_byte_supplementary_start + 0x100000;

bool in_range(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The BMP both ways: code point -> code, and four-byte index -> code point.
struct BmpTables {
    // A two-byte code (0x8140-0xFEFE), or four_byte_flag plus a four-byte index; 0 for
    // ASCII and surrogates.
    static constexpr std::uint32_t four_byte_flag = 0x10000;
    std::array<std::uint32_t, 0x10000> code_of{};
    std::array<std::uint16_t, four_byte_bmp_count> four_byte_point{};
};

std::uint16_t two_byte_code(std::size_t index) {
    const auto lead = static_cast<std::uint16_t>(0x81 + index / 190);
    const auto trail_index = static_cast<std::uint16_t>(index % 190);
    return static_cast<std::uint16_t>(lead << 8 |
                                      (trail_index + (trail_index < 0x3F ? 0x40 : 0x41)));
}

// Built once on the heap: the tables and their scratch space would take half a
// megabyte of the stack of whichever thread converts first.
std::unique_ptr<const BmpTables> build_bmp_tables() {
    auto tables = std::make_unique<BmpTables>();
    // The arithmetic order of the four-byte part skips what the first edition's two-byte
    // part held; a moved character's four-byte code goes to its private-use partner.
    std::vector<bool> first_edition_two_byte(0x10000);
    std::vector<std::uint16_t> four_byte_holder(0x10000);
    for (std::size_t i = 0; i < two_byte_table.size(); ++i) {
        tables->code_of[two_byte_table[i]] = two_byte_code(i);
        first_edition_two_byte[two_byte_table[i]] = true;
    }
    for (const auto& moved : moved_characters) {
        first_edition_two_byte[moved.standard] = false;
        first_edition_two_byte[moved.private_use] = true;
        four_byte_holder[moved.standard] = moved.private_use;
    }
    std::uint32_t index = 0;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (is_surrogate(c) || first_edition_two_byte[c]) continue;
        const std::uint16_t holder =
            four_byte_holder[c] != 0 ? four_byte_holder[c] : static_cast<std::uint16_t>(c);
        tables->four_byte_point[index] = holder;
        tables->code_of[holder] = BmpTables::four_byte_flag + index;
        ++index;
    }
    return tables;
}

const BmpTables& bmp_tables() {
    static const std::unique_ptr<const BmpTables> tables = build_bmp_tables();
    return *tables;
}

void append_four_byte(std::uint32_t index, std::string& out) {
    char bytes[4];
    bytes[3] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    bytes[2] = static_cast<char>(0x81 + index % 126);
    index /= 126;
    bytes[1] = static_cast<char>(0x30 + index % 10);
    bytes[0] = static_cast<char>(0x81 + index / 10);
    out.append(bytes, 4);
}

// Appends the GB18030 bytes of a Unicode scalar value: every one has exactly one code.
void append_gb18030(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c >= 0x10000) {
        append_four_byte(four_byte_supplementary_start + (c - 0x10000), out);
    } else if (const std::uint32_t code = bmp_tables().code_of[c];
               code >= BmpTables::four_byte_flag) {
        append_four_byte(code - BmpTables::four_byte_flag, out);
    } else {
        out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
}

void append_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at utf8[pos] (valid = true), or of the
// maximal ill-formed subpart there (valid = false, at least one byte), as Unicode
// chapter 3 ("U+FFFD substitution of maximal subparts") defines it.
std::pair<std::size_t, bool> utf8_sequence(std::string_view utf8, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in_range(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (in_range(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= utf8.size()) return {i, false};
        const unsigned char low = i == 1 ? second_low : 0x80;
        const unsigned char high = i == 1 ? second_high : 0xBF;
        if (!in_range(byte(i), low, high)) return {i, false};
    }
    return {length, true};
}

// The scalar value of a well-formed UTF-8 sequence.
char32_t utf8_value(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return lead;
    char32_t value = lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        value = value << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    }
    return value;
}

// Converts UTF-8 to program text, or returns false at the first ill-formed sequence when
// strict; otherwise each maximal ill-formed subpart becomes U+FFFD, which shows that
// something was lost where a '?' would pass for text.
bool convert_utf8(std::string_view utf8, bool strict, std::string& out) {
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto [length, valid] = utf8_sequence(utf8, pos);
        if (valid) {
            append_gb18030(utf8_value(utf8.substr(pos, length)), out);
        } else if (strict) {
            return false;
        } else {
            append_gb18030(0xFFFD, out);
        }
        pos += length;
    }
    return true;
}

struct Gb18030Sequence {
    std::size_t length;  // bytes consumed, at least one
    char32_t value;      // no_character when the bytes are not GB18030
};

constexpr char32_t no_character = 0xFFFFFFFF;

// Reads the GB18030 character at text[pos]. A byte sequence that is not GB18030 (or is cut
// off at the end) consumes, as in the WHATWG gb18030 decoder: a lead byte with a
// non-ASCII second byte together, a well-formed but unassigned four-byte code whole, and
// otherwise the lead byte alone, so that an ASCII byte after it is read again.
Gb18030Sequence gb18030_sequence(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, lead};
    if (!in_range(lead, 0x81, 0xFE) || pos + 1 >= text.size()) return {1, no_character};
    const unsigned char second = byte(1);
    if (in_range(second, 0x30, 0x39)) {
        if (pos + 3 >= text.size() || !in_range(byte(2), 0x81, 0xFE) ||
            !in_range(byte(3), 0x30, 0x39)) {
            return {1, no_character};
        }
        const std::uint32_t index =
            ((static_cast<std::uint32_t>(lead - 0x81) * 10 + (second - 0x30)) * 126 +
             (byte(2) - 0x81)) *
                10 +
            (byte(3) - 0x30);
        if (index < four_byte_bmp_count) return {4, bmp_tables().four_byte_point[index]};
        if (index >= four_byte_supplementary_start && index < four_byte_supplementary_end) {
            return {4, 0x10000 + (index - four_byte_supplementary_start)};
        }
        return {4, no_character};
    }
    if (in_range(second, 0x40, 0x7E) || in_range(second, 0x80, 0xFE)) {
        const std::size_t index = (lead - 0x81) * 190u + second - (second < 0x7F ? 0x40 : 0x41);
        return {2, two_byte_table[index]};
    }
    return {second >= 0x80 ? 2u : 1u, no_character};
}

}  // namespace

std::string from_utf8(std::string_view utf8) {
    std::string out;
    convert_utf8(utf8, false, out);
    return out;
}

std::optional<std::string> from_utf8_strict(std::string_view utf8) {
    std::string out;
    if (!convert_utf8(utf8, true, out)) return std::nullopt;
    return out;
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const auto [length, value] = gb18030_sequence(text, pos);
        if (value == no_character) {
            out += replacement_character;
        } else {
            append_utf8(value, out);
        }
        pos += length;
    }
    return out;
}

std::string text_from_bytes(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

std::size_t character_length(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 1;  // past the end: one, so that a scan always advances
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;
    if (pos + 1 >= text.size()) return 1;  // a lead byte at the very end
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (in_range(lead, 0x81, 0xFE) && in_range(second, 0x30, 0x39) && pos + 4 <= text.size()) {
        return 4;
    }
    return 2;
}

}  // namespace pannorix
