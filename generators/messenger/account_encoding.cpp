#include "generators/messenger/account_encoding.h"

#include "base/text/gb18030.h"

namespace pannorix {
namespace {

void append_percent(std::string& out, unsigned char byte) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    out += '%';
    out += hex_digits[byte >> 4];
    out += hex_digits[byte & 0x0F];
}

// Spelled out rather than std::ispunct, which follows the process locale.
bool is_reserved(unsigned char byte) {
    const bool letter_or_digit = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                                 (byte >= 'a' && byte <= 'z');
    const bool printable = byte > ' ' && byte < 0x7F;
    return (printable && !letter_or_digit) || byte == '\r' || byte == '\n' || byte == '\t';
}

// The UTF-8 form of the character at the front of text, or nothing when those bytes are
// not one valid character. A sequence that does not survive the round trip was replaced
// by U+FFFD on the way, so it was not a character.
bool character_as_utf8(std::string_view character, std::string& utf8) {
    utf8 = to_utf8(character);
    return from_utf8(utf8) == character;
}

std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The UTF-8 form of every character of two or four bytes, one after the other, converted
// in one call: a conversion per character costs a converter set-up each. Empty when one
// of them is no valid character (or does not come back as exactly one), and the walk
// then checks each character on its own.
std::string characters_as_utf8(std::string_view account) {
    std::string characters;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < account.size();) {
        const std::size_t length =
            static_cast<unsigned char>(account[pos]) < 0x80 ? 1 : character_length(account, pos);
        if (length > 1) {
            characters.append(account.substr(pos, length));
            ++count;
        }
        pos += length;
    }
    std::string utf8 = to_utf8(characters);
    if (from_utf8(utf8) != characters) return {};
    std::size_t converted = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += utf8_length(utf8[pos])) ++converted;
    return converted == count ? utf8 : std::string();
}

}  // namespace

std::string encode_account(std::string_view account) {
    std::string encoded;
    encoded.reserve(account.size() * 3);
    const std::string all_utf8 = characters_as_utf8(account);
    std::size_t next_utf8 = 0;
    std::string utf8;
    for (std::size_t pos = 0; pos < account.size();) {
        const auto byte = static_cast<unsigned char>(account[pos]);
        if (byte < 0x80) {
            if (is_reserved(byte)) {
                append_percent(encoded, byte);
            } else {
                encoded += static_cast<char>(byte);
            }
            ++pos;
            continue;
        }
        const std::size_t length = character_length(account, pos);
        if (length > 1 && !all_utf8.empty()) {
            const std::size_t bytes = utf8_length(all_utf8[next_utf8]);
            for (const char c : std::string_view(all_utf8).substr(next_utf8, bytes)) {
                append_percent(encoded, static_cast<unsigned char>(c));
            }
            next_utf8 += bytes;
            pos += length;
        } else if (length > 1 && character_as_utf8(account.substr(pos, length), utf8)) {
            for (const char c : utf8) append_percent(encoded, static_cast<unsigned char>(c));
            pos += length;
        } else {
            append_percent(encoded, byte);
            ++pos;
        }
    }
    return encoded;
}

}  // namespace pannorix
