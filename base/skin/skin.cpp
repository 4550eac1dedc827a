/*
 * Turns a requested skin number into a palette file and applies it: stored_skin_number maps the
 * request into the range 1 to 60, skin_file picks the fixed start-up palette for stored number 49
 * and a hue-derived one for every other number, and attach_skin writes the formatted palette to
 * the data directory before applying it.
 */
#include "base/skin/skin.h"

#include <cmath>
#include <cstdint>

#include "base/platform/platform.h"
#include "base/skin/skin_palette.h"

namespace pannorix {
namespace {

constexpr int first_skin = 1;
constexpr int last_skin = 60;

std::uint32_t rgb_from_hsl(double hue, double saturation, double lightness) {
    const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double sector = std::fmod(hue / 60.0, 6.0);
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // sector lies in [0, 6) for a hue from 0 to 359; its whole part picks which two channels get
    // chroma and second, with default standing for 5.
    switch (static_cast<int>(sector)) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    const double offset = lightness - chroma / 2;
    auto channel = [offset](double v) {
        return static_cast<std::uint32_t>(std::lround((v + offset) * 255));
    };
    // Channels pack as 0xRRGGBB; for hue 47 at saturation 0.55 and lightness 0.42, chroma 0.462
    // and offset 0.189 give 0xA68C30.
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// The start-up skin: calm slate blue on near-white, tuned by eye.
constexpr SkinPalette startup_palette{
    .window = 0xf3f5f8,
    .base = 0xffffff,
    .text = 0x1f2933,
    .button = 0xe6ebf1,
    .accent = 0x2f6fb5,
    .accent_text = 0xffffff,
    .frame = 0xc3ccd7,
};

// Every other skin is a light theme around its own accent hue; the hue steps by a
// number coprime to 360, so no two skins share one.
SkinPalette hue_palette(int number) {
    const double hue = (number * 47) % 360;
    return {
        .window = rgb_from_hsl(hue, 0.18, 0.95),
        .base = 0xffffff,
        .text = rgb_from_hsl(hue, 0.25, 0.15),
        .button = rgb_from_hsl(hue, 0.22, 0.90),
        .accent = rgb_from_hsl(hue, 0.55, 0.42),
        .accent_text = 0xffffff,
        .frame = rgb_from_hsl(hue, 0.15, 0.78),
    };
}

}  // namespace

std::optional<int> stored_skin_number(int requested) {
    // 0 stands for the last skin; 35 and 48 are stored as 2 and 18.
    if (requested == 0) return last_skin;
    if (requested < first_skin || requested > last_skin) return std::nullopt;
    if (requested == 35) return 2;
    if (requested == 48) return 18;
    return requested;
}

std::string skin_file(int stored_number) {
    constexpr int startup_skin = 49;
    return format_skin_palette(stored_number == startup_skin ? startup_palette
                                                             : hue_palette(stored_number));
}

void attach_skin(Platform& platform, int requested) {
    const auto stored = stored_skin_number(requested);
    if (!stored) return;
    const std::string path = platform.data_directory() + "pannorix.skn";
    // The skin is applied only after the write has succeeded; an out-of-range request writes
    // nothing.
    if (platform.write_file(path, skin_file(*stored))) platform.apply_skin(path);
}

}  // namespace pannorix
