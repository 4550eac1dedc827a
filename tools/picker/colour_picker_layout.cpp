#include "tools/picker/colour_picker_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

constexpr ControlRow controls[] = {
    {"取色_分组框", group_box, nullptr, "保存的颜色(左键单击作为对比色,右键单击删除)", 9, 6, 290,
     69},
    {"取色_保存", button, nullptr, "← 保存当前色", 312, 15, 90, 24},
    {"取色_光标", picture_box, nullptr, "", 11, 83, 32, 32},
    {"取色_放大镜", picture_box, nullptr, "", 55, 83, 32, 32},
    {"标签25", transparent_label, nullptr, "当前色                   对比色", 106, 76, 191, 15},
    {"色块", picture_box, nullptr, "", 9, 130, 80, 200},
    {"标签26", transparent_label, nullptr, "10进制:", 105, 137, 48, 11},
    {"标签27", transparent_label, nullptr, "16进制:", 105, 163, 48, 11},
    {"标签28", transparent_label, nullptr, "RGB:", 105, 189, 48, 11},
    {"标签57", transparent_label, nullptr, "HSL:", 105, 215, 48, 11},
    {"标签29", transparent_label, nullptr, "HTML:", 105, 241, 48, 11},
    {"标签30", transparent_label, nullptr, "VB:", 105, 267, 48, 11},
    {"标签31", transparent_label, nullptr, "C/C++:", 105, 293, 48, 11},
    {"标签32", transparent_label, nullptr, "Delphi:", 105, 319, 48, 11},
    {"取色_10进制", line_edit, nullptr, "", 155, 133, 110, 20},
    {"取色_16进制", line_edit, nullptr, "", 155, 159, 110, 20},
    {"取色_RGB", line_edit, nullptr, "", 155, 185, 110, 20},
    {"取色_HSL", line_edit, nullptr, "", 155, 211, 110, 20},
    {"取色_HTML", line_edit, nullptr, "", 155, 237, 110, 20},
    {"取色_VB", line_edit, nullptr, "", 155, 263, 110, 20},
    {"取色_C", line_edit, nullptr, "", 155, 289, 110, 20},
    {"取色_Delphi", line_edit, nullptr, "", 155, 315, 110, 20},
    {"按钮1", button, nullptr, "复制", 272, 133, 35, 20},
    {"按钮2", button, nullptr, "复制", 272, 159, 35, 20},
    {"按钮3", button, nullptr, "复制", 272, 185, 35, 20},
    {"按钮4", button, nullptr, "复制", 272, 211, 35, 20},
    {"按钮5", button, nullptr, "复制", 272, 237, 35, 20},
    {"按钮6", button, nullptr, "复制", 272, 263, 35, 20},
    {"按钮7", button, nullptr, "复制", 272, 289, 35, 20},
    {"按钮8", button, nullptr, "复制", 272, 315, 35, 20},
    {"取色_X", transparent_label, nullptr, "", 7, 342, 298, 12},
    {"取色_倍数标签", transparent_label, nullptr, "放大倍数:6", 458, 10, 100, 14},
};

}  // namespace

std::span<const ControlRow> colour_picker_controls() { return controls; }

const std::array<const char*, 8> notation_box_names = {
    "取色_10进制", "取色_16进制", "取色_RGB", "取色_HSL",
    "取色_HTML",   "取色_VB",     "取色_C",   "取色_Delphi",
};
const std::array<const char*, 8> copy_button_names = {
    "按钮1", "按钮2", "按钮3", "按钮4", "按钮5", "按钮6", "按钮7", "按钮8",
};
const std::array<const char*, 5> saved_slot_names = {
    "取色_颜色1", "取色_颜色2", "取色_颜色3", "取色_颜色4", "取色_颜色5",
};

}  // namespace pannorix
