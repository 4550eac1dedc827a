/*
 * Builds the slice-fix sub-window: instructions, a line edit preset with the opening of an image
 * tag, and a copy button that copies that line edit. There is no generate step.
 */
#include "generators/snippets/slice_fix_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "generators/snippets/snippet_code.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_layout.h"
#include "ui/qt_text.h"

namespace pannorix {
namespace {

using enum ControlKind;

// Three lines joined by CR LF, shown in a 64-pixel-high label.
constexpr const char* instructions =
    "就是给每张图片的代码  <img.... >中间插入style=\"display:block;\" 就可以了.\r\n"
    "如果图片多可以用DW批量修改\r\n"
    "查找<img 替换成<img style=\"display:block;\" 即可.";

constexpr ControlRow controls[] = {
    {"标签1", transparent_label, nullptr, instructions, 16, 16, 344, 64},
    {"编辑框1", line_edit, nullptr, "", 16, 88, 344, 24},
    {"按钮1", button, nullptr, "复制代码", 280, 128, 80, 32},
};

}  // namespace

SliceFixWindow::SliceFixWindow(Platform& platform)
    : SubWindow("解决ps切片有白条", 380, 196), platform_(platform) {
    build_window_controls(this, controls);
    // The instructions quote an image tag; shown as text, not as markup.
    control<QLabel>(this, "标签1")->setTextFormat(Qt::PlainText);
    auto* snippet = control<QLineEdit>(this, "编辑框1");
    // The box starts with the 28-character preset from slice_fix_preset, converted for Qt by
    // qt_text.
    snippet->setText(qt_text(slice_fix_preset()));
    bind_copy_button(platform_, control<QPushButton>(this, "按钮1"), snippet);
}

}  // namespace pannorix
