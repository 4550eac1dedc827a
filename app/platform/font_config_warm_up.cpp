#include "app/platform/font_config_warm_up.h"

#include "app/platform/interface_font.h"

#if PANNORIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace pannorix {
namespace {

#if PANNORIX_HAVE_FONTCONFIG
// Finding the interface font the way the first text will (the configuration's rules
// applied, then the fonts sorted) brings in the parts of the font caches it reads.
void find_interface_font() {
    FcPattern* pattern = FcPatternCreate();
    for (const char* family : chinese_interface_families) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        FcFontSetDestroy(sorted);
    }
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}

void read_font_configuration() {
    if (FcInit()) find_interface_font();
}
#else
void read_font_configuration() {}
#endif

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() : reader_(read_font_configuration) {}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace pannorix
