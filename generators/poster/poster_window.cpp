/*
 * Builds the poster sub-window from a control table and binds its buttons. Generate reads the
 * inputs through poster_fields and shows make_poster_code's result in 编辑框4, and copy copies that
 * box.
 */
#include "generators/poster/poster_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/poster/poster_fields.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"
#include "ui/form/window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;
// Rows that name one of these group boxes as parent are placed inside it.
constexpr const char* sizes = "分组框1";
constexpr const char* addresses = "分组框2";

// Each row gives name, kind, parent, caption, then x, y, width and height; the names must match
// those that poster_fields and the bindings look up.
constexpr ControlRow controls[] = {
    {"标签6", transparent_label, nullptr, "店铺类型选择:", 32, 8, 80, 24},
    {"单选框4", radio_button, nullptr, "天猫店", 144, 8, 64, 24},
    {"单选框5", radio_button, nullptr, "C店", 248, 8, 48, 24},
    {"分组框1", group_box, nullptr, "全屏海报宽度及高度设置", 8, 56, 352, 72},
    {"单选框1", radio_button, sizes, "1920", 24, 16, 56, 24},
    {"单选框2", radio_button, sizes, "1680", 148, 16, 56, 24},
    {"单选框3", radio_button, sizes, "1440", 272, 16, 56, 24},
    {"标签1", transparent_label, sizes, "全屏海报高度：", 24, 40, 104, 24},
    {"编辑框1", line_edit, sizes, "", 136, 40, 40, 24},
    {"标签2", transparent_label, sizes, "px", 184, 40, 24, 24},
    {"标签3", transparent_label, sizes, "注：随意设置", 224, 40, 72, 24},
    {"分组框2", group_box, nullptr, "全屏海报图片及链接设置", 8, 136, 352, 72},
    {"标签4", transparent_label, addresses, "图片地址：", 16, 16, 64, 24},
    {"编辑框2", line_edit, addresses, "", 80, 16, 256, 24},
    {"标签5", transparent_label, addresses, "链接地址：", 16, 40, 64, 24},
    {"编辑框3", line_edit, addresses, "", 80, 40, 256, 24},
    {"编辑框4", output_edit, nullptr, "/代码区", 8, 224, 352, 72},
    {"按钮1", button, nullptr, "一键生成", 184, 312, 80, 32},
    {"按钮2", button, nullptr, "复制代码", 280, 312, 80, 32},
};

}  // namespace

// The window is 374 by 380, wide enough for the 352-pixel rows at x = 8.
PosterWindow::PosterWindow(Platform& platform)
    : SubWindow("全屏海报代码生成", 374, 380), platform_(platform) {
    build_window_controls(this, controls);
    // The height takes any three characters: the poster's height is inserted as typed.
    control<QLineEdit>(this, "编辑框1")->setMaxLength(3);
    auto* output = control<QPlainTextEdit>(this, "编辑框4");
    // This form of bind_generate_button also takes the platform; its generator returns a
    // GeneratedCode, which may be a refusal instead of code.
    bind_generate_button(
        platform_, control<QPushButton>(this, "按钮1"), output,
        [inputs = WindowInputs(*this, poster_fields)] { return make_poster_code(inputs.read()); });
    bind_copy_button(platform_, control<QPushButton>(this, "按钮2"), output);
}

}  // namespace pannorix
