/*
 * Builds the category-removal sub-window: an output box, generate and copy buttons, and a note.
 * Generate needs no input and always writes the same CSS.
 */
#include "generators/snippets/category_removal_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/snippets/snippet_code.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// The note's caption holds a CR LF break, but its label is only 16 pixels high.
constexpr ControlRow controls[] = {
    {"编辑框1", output_edit, nullptr, "", 8, 8, 352, 64},
    {"按钮1", button, nullptr, "代码生成", 8, 80, 80, 32},
    {"按钮2", button, nullptr, "一键复制", 96, 80, 80, 32},
    {"透明标签1", transparent_label, nullptr, "注：\r\n粘贴在导航CSS设置中即可。", 192, 88, 184,
     16},
};

}  // namespace

CategoryRemovalWindow::CategoryRemovalWindow(Platform& platform)
    : SubWindow("删除所有分类", 373, 144), platform_(platform) {
    build_window_controls(this, controls);
    auto* output = control<QPlainTextEdit>(this, "编辑框1");
    output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The note's second line lies below the label's fixed height; the tip shows it whole.
    auto* note = control<QLabel>(this, "透明标签1");
    // Top alignment keeps the first line in view inside the short label.
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setToolTip(note->text());
    // make_category_removal_code takes no arguments, so it serves as the generator directly.
    bind_generate_button(control<QPushButton>(this, "按钮1"), output, make_category_removal_code);
    bind_copy_button(platform_, control<QPushButton>(this, "按钮2"), output);
}

}  // namespace pannorix
