/*
 * Builds the carousel generator window from a fixed table of controls, then wires its two buttons.
 * 按钮1 reads the carousel fields from the window, makes the code and puts it in the output box
 * 编辑框15; 按钮2 copies that box. Inputs are found by the control names that carousel_fields gives, so
 * a name must match in both places.
 */
#include "generators/carousel/carousel_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/carousel/carousel_fields.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"
#include "ui/form/window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;
// Names of the three group boxes, used as the parent of the rows inside them; each equals the name
// in its group box row.
constexpr const char* sizes = "分组框1";
constexpr const char* arrows = "分组框2";
constexpr const char* slides = "分组框3";

// One row per control: name, kind, parent group (nullptr for the window itself), text, then x, y,
// width and height. Rows inside a group restart their y: 编辑框2 is at y 16 although its group 分组框2
// starts at 112.
constexpr ControlRow controls[] = {
    {"分组框1", group_box, nullptr, "轮播图高度及宽度设置", 7, 8, 392, 88},
    {"单选框1", radio_button, sizes, "轮播图宽度1920", 16, 24, 104, 16},
    {"单选框2", radio_button, sizes, "轮播图宽度1680", 144, 24, 104, 16},
    {"单选框3", radio_button, sizes, "轮播图宽度1440", 272, 24, 104, 16},
    {"标签1", transparent_label, sizes, "轮播图高度设置", 16, 48, 88, 16},
    {"编辑框1", integer_edit, sizes, "", 112, 48, 48, 20, false, 3},
    {"标签2", transparent_label, sizes, "px （高度必须为300-700以内且为整数）", 168, 48, 217, 16},
    {"分组框2", group_box, nullptr, "左右按键及阴影图片设置", 7, 112, 392, 96},
    {"透明标签1", transparent_label, arrows, "左箭头图片", 17, 16, 64, 16},
    {"编辑框2", line_edit, arrows, "", 88, 16, 289, 20},
    {"透明标签2", transparent_label, arrows, "右箭头图片", 16, 40, 64, 16},
    {"编辑框3", line_edit, arrows, "", 88, 40, 289, 20},
    {"透明标签3", transparent_label, arrows, "阴影图片", 16, 64, 64, 16},
    {"编辑框4", line_edit, arrows, "", 88, 64, 289, 20},
    {"分组框3", group_box, nullptr, "图片链接及商品链接设置", 8, 224, 392, 272},
    {"透明标签4", transparent_label, slides, "图片链接①", 16, 24, 64, 16},
    {"编辑框5", line_edit, slides, "", 87, 24, 289, 20},
    {"透明标签5", transparent_label, slides, "商品链接①", 16, 48, 64, 16},
    {"编辑框6", line_edit, slides, "", 87, 48, 289, 20},
    {"透明标签6", transparent_label, slides, "图片链接②", 16, 72, 64, 16},
    {"编辑框7", line_edit, slides, "", 87, 72, 289, 20},
    {"透明标签7", transparent_label, slides, "商品链接②", 16, 96, 64, 16},
    {"编辑框8", line_edit, slides, "", 87, 96, 289, 20},
    {"透明标签8", transparent_label, slides, "图片链接③", 16, 120, 64, 16},
    {"编辑框9", line_edit, slides, "", 87, 120, 289, 20},
    {"透明标签9", transparent_label, slides, "商品链接③", 16, 144, 64, 16},
    {"编辑框10", line_edit, slides, "", 87, 144, 289, 20},
    {"透明标签10", transparent_label, slides, "图片链接④", 16, 168, 64, 16},
    {"编辑框11", line_edit, slides, "", 87, 168, 289, 20},
    {"透明标签11", transparent_label, slides, "商品链接④", 16, 192, 64, 16},
    {"编辑框12", line_edit, slides, "", 87, 192, 289, 20},
    {"透明标签12", transparent_label, slides, "图片链接⑤", 16, 216, 64, 16},
    {"编辑框13", line_edit, slides, "", 87, 216, 289, 20},
    {"透明标签13", transparent_label, slides, "商品链接⑤", 16, 240, 64, 16},
    {"编辑框14", line_edit, slides, "", 87, 240, 289, 20},
    {"编辑框15", output_edit, nullptr, "", 8, 512, 304, 80},
    {"按钮1", button, nullptr, "代码生成", 320, 512, 80, 32},
    {"按钮2", button, nullptr, "一键复制", 320, 560, 80, 32},
};

}  // namespace

CarouselWindow::CarouselWindow(Platform& platform)
    : SubWindow("全屏轮播模块生成", 413, 628), platform_(platform) {
    // The controls must exist before control<>() looks them up by name below.
    build_window_controls(this, controls);
    auto* output = control<QPlainTextEdit>(this, "编辑框15");
    // The WindowInputs is built once and kept in the lambda; each click reads the current control
    // values through it, so the code follows what is on screen at that moment.
    bind_generate_button(platform_, control<QPushButton>(this, "按钮1"), output,
                         [inputs = WindowInputs(*this, carousel_fields)] {
                             return make_carousel_code(inputs.read());
                         });
    bind_copy_button(platform_, control<QPushButton>(this, "按钮2"), output);
}

}  // namespace pannorix
