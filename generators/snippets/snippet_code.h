#pragma once
// The three small CSS snippets: category removal, a fixed page background and the fix
// for white gaps between sliced pictures.

#include <string>

namespace pannorix {

// Hides the all-categories entry of the shop's navigation bar.
std::string make_category_removal_code();

// Shows the picture at address (placed as typed) as a fixed, centred page background.
std::string make_fixed_background_code(const std::string& address);

// The opening of an image tag that displays the picture as a block, ready to paste;
// 28 characters, ending with a space.
std::string slice_fix_preset();

}  // namespace pannorix
