/*
 * Builds the fixed-background sub-window from a control table: three instruction pictures, the
 * address box and the output box. Generate wraps the typed address in the fixed-background CSS,
 * and copy copies the output.
 */
#include "generators/snippets/background_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/snippets/background_fields.h"
#include "generators/snippets/instruction_pictures.h"
#include "generators/snippets/snippet_code.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"
#include "ui/form/window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// Rows give name, kind, parent, caption, position and size; no row has a parent, so every control
// sits on the window itself.
constexpr ControlRow controls[] = {
    {"图片框1", picture_box, nullptr, "", 8, 8, 304, 176},
    {"透明标签30", transparent_label, nullptr, "↑样式管理", 24, 192, 64, 16},
    {"透明标签33", transparent_label, nullptr, "代码放在导航-显示设置区→", 168, 192, 152, 16},
    {"透明标签32", transparent_label, nullptr, "↓页面设置-页面背景色取消显示-背景图设置无", 24, 248,
     256, 16},
    {"图片框2", picture_box, nullptr, "", 8, 272, 304, 200},
    {"图片框3", picture_box, nullptr, "", 328, 8, 424, 288},
    {"透明标签34", transparent_label, nullptr,
     "图片地址：                                         最佳尺寸1920*950px", 328, 312, 416, 16},
    {"编辑框6", line_edit, nullptr, "", 328, 336, 416, 24},
    {"透明标签35", transparent_label, nullptr, "注：输入需要置固定背景的图片", 328, 368, 264, 16},
    {"编辑框7", output_edit, nullptr, "", 328, 400, 320, 72},
    {"按钮5", button, nullptr, "CSS生成", 664, 400, 80, 32},
    {"按钮6", button, nullptr, "一键复制", 664, 440, 80, 32},
};

}  // namespace

BackgroundWindow::BackgroundWindow(Platform& platform)
    : SubWindow("固定背景代码生成", 769, 508), platform_(platform) {
    build_window_controls(this, controls);
    // Picture boxes are looked up as QLabel, so the rendered drawings go in as pixmaps after the
    // table is built.
    control<QLabel>(this, "图片框1")->setPixmap(style_management_picture());
    control<QLabel>(this, "图片框2")->setPixmap(page_settings_picture());
    control<QLabel>(this, "图片框3")->setPixmap(navigation_settings_picture());
    auto* output = control<QPlainTextEdit>(this, "编辑框7");
    // The 72-pixel output box never shows a vertical scroll bar, even when the code wraps past its
    // height.
    output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This form takes no platform, and its generator returns plain text that can't be refused.
    bind_generate_button(control<QPushButton>(this, "按钮5"), output,
                         [inputs = WindowInputs(*this, background_fields)] {
                             return make_fixed_background_code(inputs.read());
                         });
    bind_copy_button(platform_, control<QPushButton>(this, "按钮6"), output);
}

}  // namespace pannorix
