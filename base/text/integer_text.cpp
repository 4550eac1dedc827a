#include "base/text/integer_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pannorix {

bool is_integer_entry_character(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'-'; }

std::string normalise_integer_text(std::string_view text) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate with the sign applied and saturate to the int32 range, so that a long
    // pasted number cannot overflow.
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        value = negative ? std::max(value * 10 - digit, min) : std::min(value * 10 + digit, max);
    }
    if (value == 0) return {};
    return std::to_string(value);
}

}  // namespace pannorix
