/*
 * Declares the navigation page, the first tab. One group box, 分组框1, holds most controls: two
 * columns of caption and colour picker pairs, icon address fields, two integer fields, a preview
 * made of a shape and four labels, and two buttons. Rows with a null parent sit on the page
 * itself. Among them are the output box with its two buttons, and a bottom line at y 488 with the
 * user count labels and a link.
 */
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;
// The group box row's own name, used as the parent of the rows inside it.
constexpr const char* frame = "分组框1";

// Each row gives a name, a kind, a parent name or null, a caption, then position and size, then
// optional trailing fields. In the left column a caption starts at x 16 and its picker at x 120,
// with rows stepping 24 from y 16. 透明标签2 at y 136 has no picker in the frame. 颜色选择器1 and 颜色选择器2
// sit on the page at x 128, y 136 and 160. 透明标签29 is empty and covers x 56 to 88, inside the run
// of spaces in 透明标签31's caption, which spans x 8 to 200. The main window binds the user counter on
// this page.
constexpr ControlRow controls[] = {
    {"分组框1", group_box, nullptr, "", 8, 24, 744, 456},
    // Left column of colours.
    {"透明标签4", transparent_label, frame, "一级分类背景颜色", 16, 16, 104, 24},
    {"颜色选择器3", colour_picker, frame, "", 120, 16, 64, 24},
    {"透明标签6", transparent_label, frame, "一级分类文字颜色", 16, 40, 104, 24},
    {"颜色选择器4", colour_picker, frame, "", 120, 40, 64, 24},
    {"透明标签8", transparent_label, frame, "一级滑过背景颜色", 16, 64, 112, 24},
    {"颜色选择器6", colour_picker, frame, "", 120, 64, 64, 24},
    {"透明标签10", transparent_label, frame, "一级滑过文字颜色", 16, 88, 112, 24},
    {"颜色选择器7", colour_picker, frame, "", 120, 88, 64, 24},
    {"透明标签2", transparent_label, frame, "所有分类文字颜色", 16, 136, 96, 24},
    {"透明标签11", transparent_label, frame, "所有滑过背景颜色", 16, 160, 96, 24},
    {"颜色选择器8", colour_picker, frame, "", 120, 160, 64, 24},
    {"透明标签3", transparent_label, frame, "所有滑过文字颜色", 16, 184, 96, 24},
    {"颜色选择器9", colour_picker, frame, "", 120, 184, 64, 24},
    {"透明标签17", transparent_label, frame, "激活以后背景颜色", 16, 208, 96, 24},
    {"颜色选择器17", colour_picker, frame, "", 120, 208, 64, 24},
    // Right column of colours.
    {"透明标签5", transparent_label, frame, "二级分类背景颜色", 208, 16, 96, 24},
    {"颜色选择器10", colour_picker, frame, "", 312, 16, 64, 24},
    {"透明标签9", transparent_label, frame, "二级分类文字颜色", 208, 40, 96, 24},
    {"颜色选择器11", colour_picker, frame, "", 312, 40, 64, 24},
    {"透明标签12", transparent_label, frame, "二级滑过背景颜色", 208, 64, 96, 24},
    {"颜色选择器12", colour_picker, frame, "", 312, 64, 64, 24},
    {"透明标签13", transparent_label, frame, "二级滑过文字颜色", 208, 88, 96, 24},
    {"颜色选择器13", colour_picker, frame, "", 312, 88, 64, 24},
    {"透明标签7", transparent_label, frame, "三级分类背景颜色", 208, 112, 96, 24},
    {"颜色选择器5", colour_picker, frame, "", 312, 112, 64, 24},
    {"透明标签14", transparent_label, frame, "三级分类文字颜色", 208, 136, 96, 24},
    {"颜色选择器14", colour_picker, frame, "", 312, 136, 64, 24},
    {"透明标签15", transparent_label, frame, "三级滑过背景颜色", 208, 160, 96, 24},
    {"颜色选择器15", colour_picker, frame, "", 312, 160, 64, 24},
    {"透明标签16", transparent_label, frame, "三级滑过文字颜色", 208, 184, 96, 24},
    {"颜色选择器16", colour_picker, frame, "", 312, 184, 64, 24},
    {"透明标签18", transparent_label, frame, "激活以后文字颜色", 208, 208, 96, 24},
    {"颜色选择器18", colour_picker, frame, "", 312, 208, 64, 24},
    // Icons and numbers.
    {"透明标签19", transparent_label, frame, "所有分类下拉菜单按钮", 16, 240, 120, 24},
    {"编辑框2", line_edit, frame, "", 144, 240, 232, 24},
    {"透明标签20", transparent_label, frame, "一级分类下拉菜单按钮", 16, 272, 120, 24},
    {"编辑框3", line_edit, frame, "", 144, 272, 232, 24},
    {"透明标签21", transparent_label, frame, "输入下拉菜单图标地址,不设置请留空,后缀为png or gif.",
     16, 296, 360, 24},
    {"编辑框5", integer_edit, frame, "", 16, 328, 80, 24, false, 3},
    {"透明标签28", transparent_label, frame, "所有分类下多余 0为删除多余", 112, 336, 160, 16},
    {"编辑框4", integer_edit, frame, "", 16, 368, 80, 24, false, 2},
    {"透明标签22", transparent_label, frame, "导航宽度增加 建议不超过20", 112, 376, 152, 16},
    // Preview; the shape and its caption lie under the second label.
    {"外形框2", shape_box, frame, "", 512, 16, 120, 32},
    {"透明标签24", transparent_label, frame, "一级分类", 536, 24, 64, 16},
    {"标签1", label, frame, "所有分类", 392, 16, 120, 32},
    {"标签2", label, frame, "一级分类", 512, 16, 120, 32},
    {"标签3", label, frame, "二级分类", 392, 56, 120, 32},
    {"标签4", label, frame, "三级分类", 512, 56, 120, 32},
    // Author's shop and feedback.
    {"图片框9", picture_box, frame, "", 648, 16, 85, 333, true},
    {"按钮3", button, frame, "作者店铺", 16, 408, 80, 32},
    {"按钮4", button, frame, "意见反馈", 112, 408, 80, 32},
    // Members placed on the page itself.
    {"透明标签1", transparent_label, nullptr, "所有分类背景颜色", 24, 136, 96, 24},
    {"颜色选择器1", colour_picker, nullptr, "", 128, 136, 64, 24},
    {"颜色选择器2", colour_picker, nullptr, "", 128, 160, 64, 24},
    {"编辑框1", output_edit, nullptr, "", 400, 120, 240, 344},
    {"按钮1", button, nullptr, "CSS生成", 656, 384, 80, 32},
    {"按钮2", button, nullptr, "一键复制", 656, 432, 80, 32},
    {"透明标签31", transparent_label, nullptr, "当前共有      位美工正在使用软件", 8, 488, 192, 16},
    {"透明标签29", transparent_label, nullptr, "", 56, 488, 32, 16},
    {"超级链接框1", hyperlink, nullptr, "设计论坛 bbs.pannorix.com", 576, 488, 176, 16, true},
};

}  // namespace

// The span points at the namespace-scope constexpr array, so callers may keep it for the life of
// the program.
std::span<const ControlRow> navigation_page_layout() { return controls; }

}  // namespace pannorix
