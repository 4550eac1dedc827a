#pragma once
// The eight pages of the main window's tab control, in tab order.

#include <span>

#include "ui/form/control_row.h"

namespace pannorix {

std::span<const PageLayout> main_window_pages();

// The pages, one table each.
std::span<const ControlRow> navigation_page_layout();
std::span<const ControlRow> messenger_page_layout();
std::span<const ControlRow> css_page_layout();
std::span<const ControlRow> effects_page_layout();
std::span<const ControlRow> tutorial_page_layout();
std::span<const ControlRow> tools_page_layout();
std::span<const ControlRow> websites_page_layout();
std::span<const ControlRow> about_page_layout();

// The description of the program on the last page.
const char* about_text();

}  // namespace pannorix
