/*
 * Turns a SkinPalette into the text of a skin file and back. One table pairs each key name with
 * its palette member, so formatting and parsing walk the same entries. Parsing skips lines without
 * '=' and unknown keys, and accepts the file only when the count of matched key lines equals the
 * table's size.
 */
#include "base/skin/skin_palette.h"

#include <array>
#include <cstdio>
#include <utility>

namespace pannorix {
namespace {

using Field = std::pair<std::string_view, std::uint32_t SkinPalette::*>;

constexpr std::array<Field, 7> fields{{
    {"window", &SkinPalette::window},
    {"base", &SkinPalette::base},
    {"text", &SkinPalette::text},
    {"button", &SkinPalette::button},
    {"accent", &SkinPalette::accent},
    {"accent_text", &SkinPalette::accent_text},
    {"frame", &SkinPalette::frame},
}};

std::optional<std::uint32_t> parse_colour(std::string_view text) {
    // Only '#' plus exactly six hex digits is accepted, in either case; "#fff" gives none.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        // Each digit shifts the value left by four bits: "#0a1b2c" gives 0x0a1b2c.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace

std::string format_skin_palette(const SkinPalette& palette) {
    std::string file = "[skin]\n";
    for (const auto& [name, member] : fields) {
        char colour[8];
        // The mask keeps the text to six digits, so with its terminator it fits the eight-byte
        // buffer.
        std::snprintf(colour, sizeof colour, "#%06x", palette.*member & 0xffffffu);
        file.append(name).append("=").append(colour).append("\n");
    }
    return file;
}

std::optional<SkinPalette> parse_skin_palette(std::string_view file) {
    SkinPalette palette;
    std::size_t found = 0;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        // A last line without '\n' empties the rest, which ends the loop.
        file = end == std::string_view::npos ? std::string_view{} : file.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        for (const auto& [name, member] : fields) {
            if (line.substr(0, equals) != name) continue;
            const auto colour = parse_colour(line.substr(equals + 1));
            // One bad colour under a known key rejects the whole file.
            if (!colour) return std::nullopt;
            palette.*member = *colour;
            ++found;
        }
    }
    if (found != fields.size()) return std::nullopt;
    return palette;
}

}  // namespace pannorix
