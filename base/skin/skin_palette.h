#pragma once
// The colours a skin is made of, and their text form in a skin file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

struct SkinPalette {
    std::uint32_t window = 0;  // colours as 0xRRGGBB
    std::uint32_t base = 0;
    std::uint32_t text = 0;
    std::uint32_t button = 0;
    std::uint32_t accent = 0;
    std::uint32_t accent_text = 0;
    std::uint32_t frame = 0;

    bool operator==(const SkinPalette&) const = default;
};

std::string format_skin_palette(const SkinPalette& palette);
std::optional<SkinPalette> parse_skin_palette(std::string_view file);

}  // namespace pannorix
