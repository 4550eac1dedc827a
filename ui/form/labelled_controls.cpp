#include "ui/form/labelled_controls.h"

#include <algorithm>
#include <cstring>

namespace pannorix {
namespace {

struct LabelElsewhere {
    const char* control;
    const char* label;
};

// Labels that stand where the geometry does not look. An entry applies in a table that
// holds both controls.
constexpr LabelElsewhere labels_elsewhere[] = {
    {"编辑框5", "透明标签28"},   // the navigation's extra-items count: label on its right
    {"编辑框4", "透明标签22"},   // the navigation's width increase: label on its right
    {"编辑框11", "透明标签45"},  // the messenger account to check: label below
};

struct ContentName {
    const char* control;
    const char* caption;  // the row's caption, which tells apart controls of one name
    const char* name;
};

constexpr ContentName content_names[] = {
    {"编辑框1", "/代码请粘贴至此/", "要预览的代码"},
    {"取色_光标", "", "取色吸管"},
    {"取色_放大镜", "", "放大镜"},
    {"色块", "", "调色板"},
    {"图片框6", "", "旺旺图标风格一"},
    {"图片框7", "", "旺旺图标风格二"},
    {"图片框8", "", "旺旺图标风格三"},
    {"图片框1", "", "样式管理示意图"},
    {"图片框2", "", "页面设置示意图"},
    {"图片框3", "", "导航设置示意图"},
};

// A label in front of an edit box sits within this many pixels of it.
constexpr int largest_gap = 40;

struct Box {
    int left, top, right, bottom;
};

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

const ControlRow* row_named(std::span<const ControlRow> rows, const char* name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ControlRow& r) { return same(r.name, name); });
    return found == rows.end() ? nullptr : &*found;
}

Box box_of(std::span<const ControlRow> rows, const ControlRow& row) {
    Box box{row.x, row.y, row.x + row.width, row.y + row.height};
    if (const ControlRow* group = row.parent ? row_named(rows, row.parent) : nullptr) {
        const Box outer = box_of(rows, *group);
        box = {box.left + outer.left, box.top + outer.top, box.right + outer.left,
               box.bottom + outer.top};
    }
    return box;
}

bool is_caption_label(const ControlRow& row) {
    return (row.kind == ControlKind::transparent_label || row.kind == ControlKind::label) &&
           !row.hidden && row.caption && *row.caption;
}

// How far the label stands from the control when it is on the control's row and ends
// before the control's middle, else -1.
int gap_on_the_left(const Box& label, const Box& control) {
    const int label_middle = (label.top + label.bottom) / 2;
    if (label_middle < control.top || label_middle > control.bottom) return -1;
    if (label.left >= control.left || label.right > (control.left + control.right) / 2) return -1;
    return std::max(0, control.left - label.right);
}

// How far the label stands above the control when it ends above it and overlaps its
// columns, else -1.
int gap_above(const Box& label, const Box& control) {
    if (label.bottom > control.top) return -1;
    if (label.left >= control.right || label.right <= control.left) return -1;
    return control.top - label.bottom;
}

template <typename Gap>
const ControlRow* nearest_label(std::span<const ControlRow> rows, const Box& control, Gap gap_of) {
    const ControlRow* best = nullptr;
    int best_gap = largest_gap + 1;
    for (const ControlRow& row : rows) {
        if (!is_caption_label(row)) continue;
        const int gap = gap_of(box_of(rows, row), control);
        if (gap >= 0 && gap < best_gap) {
            best = &row;
            best_gap = gap;
        }
    }
    return best;
}

}  // namespace

bool is_labelled_kind(ControlKind kind) {
    return kind == ControlKind::line_edit || kind == ControlKind::integer_edit ||
           kind == ControlKind::colour_picker;
}

const ControlRow* label_in_front(std::span<const ControlRow> rows, const ControlRow& control) {
    if (!is_labelled_kind(control.kind)) return nullptr;
    for (const LabelElsewhere& entry : labels_elsewhere) {
        if (!same(entry.control, control.name)) continue;
        if (const ControlRow* label = row_named(rows, entry.label)) return label;
    }
    const Box box = box_of(rows, control);
    if (const ControlRow* left = nearest_label(rows, box, gap_on_the_left)) return left;
    return nearest_label(rows, box, gap_above);
}

const char* name_without_label(const ControlRow& control) {
    if (control.kind != ControlKind::output_edit && control.kind != ControlKind::picture_box)
        return nullptr;
    // A picture that opens a page is named by the page it opens.
    if (control.hand_cursor) return nullptr;
    for (const ContentName& entry : content_names) {
        if (same(entry.control, control.name) &&
            same(entry.caption, control.caption ? control.caption : ""))
            return entry.name;
    }
    return control.kind == ControlKind::output_edit ? "生成的代码" : "图片";
}

}  // namespace pannorix
