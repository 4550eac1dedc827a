/*
 * Builds the picker's control table as one flat list: the fixed rows above, then the eight
 * generated notation rows, then the fixed rows below. The list is made once, on the first call to
 * colour_picker_controls, and kept for the run. The window finds its widgets by the names in these
 * rows, so a renamed row must be renamed where the window looks it up too.
 */
#include "tools/picker/colour_picker_layout.h"

#include <vector>

namespace pannorix {
namespace {

using enum ControlKind;

constexpr ControlRow controls_above_rows[] = {
    {"取色_分组框", group_box, nullptr, "保存的颜色(左键单击作为对比色,右键单击删除)", 9, 6, 290,
     69},
    {"取色_保存", button, nullptr, "← 保存当前色", 312, 15, 90, 24},
    {"取色_光标", picture_box, nullptr, "", 11, 83, 32, 32},
    {"取色_放大镜", picture_box, nullptr, "", 55, 83, 32, 32},
    {"标签25", transparent_label, nullptr, "当前色                   对比色", 106, 76, 191, 15},
    {"色块", picture_box, nullptr, "", 9, 130, 80, 200},
};

constexpr ControlRow controls_below_rows[] = {
    {"取色_X", transparent_label, nullptr, "", 7, 342, 298, 12},
    {"取色_倍数标签", transparent_label, nullptr, "放大倍数:6", 458, 10, 100, 14},
};

// Each row 26 pixels below the one before; the keyboard reads each row's box, then its
// copy button.
void add_notation_rows(std::vector<ControlRow>& rows) {
    // The label is 11 high and sits 4 below its 20-high box, so both centre near the same line:
    // row 3 (HSL) puts the label at y 215 and the box at y 211.
    for (int row = 0; row < colour_notation_count; ++row) {
        const NotationRow& r = notation_rows[row];
        rows.push_back(
            {r.label, transparent_label, nullptr, r.caption, 105, 137 + 26 * row, 48, 11});
    }
    // All labels come first, then all boxes, then all copy buttons, so the table lists the eight
    // boxes and the eight buttons as two separate runs.
    for (int row = 0; row < colour_notation_count; ++row) {
        rows.push_back(
            {notation_rows[row].box, line_edit, nullptr, "", 155, 133 + 26 * row, 110, 20});
    }
    for (int row = 0; row < colour_notation_count; ++row) {
        rows.push_back(
            {notation_rows[row].copy, button, nullptr, "复制", 272, 133 + 26 * row, 35, 20});
    }
}

}  // namespace

// The captions follow colour_notations in order (decimal, hexadecimal, RGB, HSL, HTML, VB, C,
// Delphi); the window drops a caption's trailing colon to name its copy button.
const std::array<NotationRow, colour_notation_count> notation_rows = {{
    {"标签26", "10进制:", "取色_10进制", "按钮1"},
    {"标签27", "16进制:", "取色_16进制", "按钮2"},
    {"标签28", "RGB:", "取色_RGB", "按钮3"},
    {"标签57", "HSL:", "取色_HSL", "按钮4"},
    {"标签29", "HTML:", "取色_HTML", "按钮5"},
    {"标签30", "VB:", "取色_VB", "按钮6"},
    {"标签31", "C/C++:", "取色_C", "按钮7"},
    {"标签32", "Delphi:", "取色_Delphi", "按钮8"},
}};

// A function-local static: it is built once, even with several threads calling, and lives for the
// run, so the returned span never dangles.
std::span<const ControlRow> colour_picker_controls() {
    static const std::vector<ControlRow> all = [] {
        std::vector<ControlRow> rows(std::begin(controls_above_rows),
                                     std::end(controls_above_rows));
        add_notation_rows(rows);
        rows.insert(rows.end(), std::begin(controls_below_rows), std::end(controls_below_rows));
        return rows;
    }();
    return all;
}

// One name for each of the five saved-colour slots in the group box.
const std::array<const char*, 5> saved_slot_names = {
    "取色_颜色1", "取色_颜色2", "取色_颜色3", "取色_颜色4", "取色_颜色5",
};

}  // namespace pannorix
