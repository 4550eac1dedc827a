#pragma once
// The shared text operations. Positions are 1-based byte positions; a match only ever
// begins at a character boundary, so a double-byte character is never split.

#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

// Position of the first match of needle at or after start (max(start, 1)), or -1.
// With ignore_case only ASCII letters fold. An empty needle gives 1, not the start, when
// a byte is left to search from the start, else -1: callers have always relied on that.
int find_text(std::string_view text, std::string_view needle, int start, bool ignore_case);

// The text strictly between the first start marker (searched from start) and the first
// end marker after it; empty when either is missing. "#引号" in a marker stands for '"'.
std::string text_between(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, int start = 0, bool case_sensitive = false);

// Every occurrence of placeholder replaced by value, left to right; the inserted value
// is never searched again and matches never overlap.
std::string replace_all(std::string_view text, std::string_view placeholder,
                        std::string_view value);

// replace_all, or nothing once the result would be longer than limit bytes: the work
// stops there instead of building the whole text first.
std::optional<std::string> replace_all_within(std::string_view text, std::string_view placeholder,
                                              std::string_view value, std::size_t limit);

}  // namespace pannorix
