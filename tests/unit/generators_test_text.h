#pragma once
// Small text measurements shared by the generator tests.

#include <string_view>

namespace pannorix::testing {

// Occurrences of needle in text, not overlapping.
inline int occurrences(std::string_view text, std::string_view needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

}  // namespace pannorix::testing
