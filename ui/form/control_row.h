#pragma once
// The fixed-position layout of a page or window, as data: one row per control.

#include <span>

namespace pannorix {

enum class ControlKind {
    group_box,
    label,              // opaque, centred caption (the navigation preview labels)
    transparent_label,  // caption on the parent's background; can take a mouse press
    button,
    radio_button,
    line_edit,
    integer_edit,  // max_length characters, digits and '-' only
    output_edit,   // several lines, vertical scroll bar
    colour_picker,
    picture_box,  // can take a mouse press
    hyperlink,
    shape_box,
};

struct ControlRow {
    const char* name;  // the control's name, also its Qt object name
    ControlKind kind;
    const char* parent;  // a group box of the same page, or nullptr for the page itself
    const char* caption;
    int x, y, width, height;  // relative to the parent; for a page, to the tab control
    bool hand_cursor = false;
    int max_length = 0;
    bool hidden = false;
};

struct PageLayout {
    const char* title;
    std::span<const ControlRow> controls;
};

}  // namespace pannorix
