#pragma once
// The eight pages of the main window's tab control, in tab order.

#include <span>

#include "app/main_window/control_spec.h"

namespace pannorix {

std::span<const PageSpec> main_window_pages();

// The pages, one table each.
std::span<const ControlSpec> navigation_page_layout();
std::span<const ControlSpec> messenger_page_layout();
std::span<const ControlSpec> css_page_layout();
std::span<const ControlSpec> effects_page_layout();
std::span<const ControlSpec> tutorial_page_layout();
std::span<const ControlSpec> tools_page_layout();
std::span<const ControlSpec> websites_page_layout();
std::span<const ControlSpec> about_page_layout();

// The description of the program on the last page.
const char* about_text();

}  // namespace pannorix
