/*
 * Declares the websites page: fourteen link buttons in three rows at y 40, 88 and 136, and a note
 * label in the bottom right at the same place and size as the tools page's.
 */
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// The first row uses 80-pixel buttons at a 96-pixel step. The later rows use 96-pixel buttons at a
// 112-pixel step, for example x 24, 136, 248.
constexpr ControlRow controls[] = {
    {"按钮16", button, nullptr, "Pannorix论坛", 24, 40, 80, 32},
    {"按钮17", button, nullptr, "站酷", 120, 40, 80, 32},
    {"按钮18", button, nullptr, "配色网", 216, 40, 80, 32},
    {"按钮19", button, nullptr, "千图网", 312, 40, 80, 32},
    {"按钮20", button, nullptr, "全景网", 408, 40, 80, 32},
    {"按钮26", button, nullptr, "PS联盟", 504, 40, 80, 32},
    {"按钮23", button, nullptr, "kuler配色网", 24, 88, 96, 32},
    {"按钮13", button, nullptr, "阿木的工具箱", 136, 88, 96, 32},
    {"按钮24", button, nullptr, "灵感手册网", 248, 88, 96, 32},
    {"按钮25", button, nullptr, "灵感手册网", 360, 88, 96, 32},
    {"按钮22", button, nullptr, "背景纹理网", 472, 88, 96, 32},
    {"按钮21", button, nullptr, "背景素材网", 584, 88, 96, 32},
    {"按钮27", button, nullptr, "DIV+CSS5", 24, 136, 96, 32},
    {"按钮28", button, nullptr, "设计一站通", 136, 136, 96, 32},
    {"透明标签32", transparent_label, nullptr, "您还常用哪些网址？联系作者添加！", 560, 482, 192,
     24, true},
};

}  // namespace

std::span<const ControlRow> websites_page_layout() { return controls; }

}  // namespace pannorix
