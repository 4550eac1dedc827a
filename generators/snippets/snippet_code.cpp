/*
 * Returns fixed text for each snippet. Only the fixed background takes input, and its address is
 * placed unchanged between "url(" and ");".
 */
#include "generators/snippets/snippet_code.h"

namespace pannorix {

std::string make_category_removal_code() {
    return ".all-cats{background:none;}.all-cats{display:none;}";
}

std::string make_fixed_background_code(const std::string& address) {
    return "body{background-image:url(" + address +
           ");background-repeat:no-repeat;background-position:center;"
           "background-attachment:fixed;}";
}

std::string slice_fix_preset() { return "<img style=\"display:block;\" "; }

}  // namespace pannorix
