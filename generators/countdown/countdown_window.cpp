/*
 * Builds the countdown generator window from its control table and wires its buttons. 按钮1 reads
 * the three countdown fields, makes the code and shows it in 编辑框4; 按钮2 copies that box.
 */
#include "generators/countdown/countdown_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/countdown/countdown_fields.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"
#include "ui/form/window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// Rows are name, kind, parent, text, then x, y, width and height; every control sits directly on
// the window. The three edit rows carry sample text: a picture address, a time in the format the
// label below it shows, and an end message.
constexpr ControlRow controls[] = {
    {"透明标签1", transparent_label, nullptr, "宝贝图片", 16, 16, 56, 24},
    {"编辑框1", line_edit, nullptr, "http://XX.jpg", 96, 16, 288, 24},
    {"透明标签4", transparent_label, nullptr, "宝贝图片地址", 16, 48, 100, 24},
    {"透明标签2", transparent_label, nullptr, "倒计时时间", 16, 80, 64, 24},
    {"编辑框2", line_edit, nullptr, "2013-12-31 00:00:00", 96, 80, 288, 24},
    {"透明标签5", transparent_label, nullptr, "格式：年-月-日 小时：分钟：秒", 16, 112, 184, 24},
    {"透明标签3", transparent_label, nullptr, "结束内容", 16, 144, 56, 24},
    {"编辑框3", line_edit, nullptr, "亲,活动已经结束了哦.", 96, 144, 288, 24},
    {"透明标签6", transparent_label, nullptr, "活动结束后出现文字", 16, 176, 120, 24},
    {"编辑框4", output_edit, nullptr, "", 16, 208, 368, 88},
    {"按钮1", button, nullptr, "生成代码", 16, 312, 80, 32},
    {"按钮2", button, nullptr, "一键复制", 112, 312, 80, 32},
    {"透明标签7", transparent_label, nullptr, "可在常用工具-HTML预览-进行预览", 200, 320, 192, 16},
};

}  // namespace

CountdownWindow::CountdownWindow(Platform& platform)
    : SubWindow("倒计时模块生成", 412, 381), platform_(platform) {
    build_window_controls(this, controls);
    auto* output = control<QPlainTextEdit>(this, "编辑框4");
    // Each click reads the edits anew through the WindowInputs kept in the lambda.
    bind_generate_button(control<QPushButton>(this, "按钮1"), output,
                         [inputs = WindowInputs(*this, countdown_fields)] {
                             return make_countdown_code(inputs.read());
                         });
    bind_copy_button(platform_, control<QPushButton>(this, "按钮2"), output);
}

}  // namespace pannorix
