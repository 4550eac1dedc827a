#include "tools/saved_colours/saved_colours.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "base/platform/platform.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

constexpr std::int32_t largest_colour = 0xFFFFFF;

// atoi as the C library does it, saturating instead of overflowing.
std::int64_t read_like_atoi(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), limit);
    }
    value = negative ? -value : value;
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::string saved_colour_path(int slot) {
    return "SOFTWARE\\Wuzo\\Dezidavoz\\ColorSave" + std::to_string(slot);
}

bool passes_decimal_guard(std::string_view text) {
    return std::to_string(read_like_atoi(text)) == text;
}

SavedColours::SavedColours(Platform& platform) : platform_(platform) { read_store(); }

void SavedColours::read_store() {
    for (int n = 1; n <= saved_colour_slot_count; ++n) {
        const std::optional<std::int32_t> stored = platform_.registry_read(saved_colour_path(n));
        // A value that is no colour (edited by hand, damaged) leaves the slot free.
        const bool usable = stored && *stored >= 0 && *stored <= largest_colour;
        slots_[n - 1] = usable ? *stored : free_slot;
    }
}

int SavedColours::save_current_colour(std::string_view decimal_text, std::int32_t current_colour,
                                      WindowHandle* owner) {
    if (!passes_decimal_guard(decimal_text)) return 0;
    // Another running copy may have filled a slot since this one read the store.
    read_store();
    const auto free = std::find(slots_.begin(), slots_.end(), free_slot);
    if (free == slots_.end()) {
        tell(owner, "颜色保存区没有空位了，请右键删除一个颜色再尝试保存！");
        return 0;
    }
    const int n = static_cast<int>(free - slots_.begin()) + 1;
    if (!platform_.registry_write(saved_colour_path(n), current_colour)) {
        // A store that failed to write may still hold the value in memory; removing it
        // keeps the slot free when the store is read again.
        platform_.registry_delete(saved_colour_path(n));
        tell(owner, "颜色没有保存：无法写入设置文件，请检查用户目录是否可以写入。");
        return 0;
    }
    *free = current_colour;
    return n;
}

void SavedColours::tell(WindowHandle* owner, const char* utf8_text) {
    platform_.message_box(from_utf8(utf8_text),
                          {.icon = MessageIcon::warning, .modality = MessageModality::system},
                          from_utf8("提示"), owner);
}

std::optional<std::int32_t> SavedColours::use_saved_colour(int n) const {
    if (slot(n) == free_slot) return std::nullopt;
    return slot(n);
}

void SavedColours::clear_saved_colour(int n) {
    platform_.registry_delete(saved_colour_path(n));
    slots_.at(n - 1) = free_slot;
}

}  // namespace pannorix
