// The shared text operations on arbitrary bytes: every position they report lies inside
// the text on a character boundary, and replacing stays consistent with its capped form.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/gb18030.h"
#include "base/text/text_ops.h"
#include "fuzz_input.h"

namespace {

using pannorix::fuzz::require;

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool same_bytes(std::string_view a, std::string_view b, bool ignore_case) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ignore_case ? ascii_lower(a[i]) != ascii_lower(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}

bool starts_a_character(std::string_view text, std::size_t offset) {
    std::size_t at = 0;
    while (at < offset) at += pannorix::character_length(text, at);
    return at == offset;
}

void check_find(std::string_view text, std::string_view needle, int start, bool ignore_case) {
    const int found = pannorix::find_text(text, needle, start, ignore_case);
    if (found == -1) return;
    require(found >= 1 && static_cast<std::size_t>(found) <= text.size());
    if (needle.empty()) return;
    const auto offset = static_cast<std::size_t>(found - 1);
    require(found >= start);
    require(same_bytes(text.substr(offset, needle.size()), needle, ignore_case));
    require(starts_a_character(text, offset));
}

void check_between(std::string_view text, std::string_view start_marker,
                   std::string_view end_marker, int start, bool case_sensitive) {
    const std::string between =
        pannorix::text_between(text, start_marker, end_marker, start, case_sensitive);
    require(between.empty() || text.find(between) != std::string_view::npos);
}

void check_replace(std::string_view text, std::string_view placeholder, std::string_view value,
                   std::size_t limit) {
    const std::string replaced = pannorix::replace_all(text, placeholder, value);
    // Putting the placeholder back for itself changes nothing.
    require(pannorix::replace_all(text, placeholder, placeholder) == text);
    // The inserted value is never searched again, so each placeholder adds one value at most.
    if (!placeholder.empty()) {
        const std::size_t most = text.size() / placeholder.size() * value.size() + text.size();
        require(replaced.size() <= most);
    }
    const auto capped = pannorix::replace_all_within(text, placeholder, value, limit);
    // The capped form also refuses a text above the limit before replacing anything.
    require(capped ? *capped == replaced : replaced.size() > limit || text.size() > limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pannorix::fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const int start = static_cast<int>(input.byte()) - 8;
    const std::size_t limit = std::size_t{input.byte()} * 16;
    const std::string_view needle = input.part();
    const std::string_view other = input.part();
    const std::string_view text = input.rest();

    check_find(text, needle, start, (flags & 1) != 0);
    check_between(text, needle, other, start, (flags & 2) != 0);
    check_replace(text, needle, other, limit);
    return 0;
}
