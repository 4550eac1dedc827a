/*
 * Declares the messenger page as one flat table: every row has a null parent, so each control sits
 * directly on the page. Top to bottom it runs in three numbered steps: a style chosen by radio
 * button above its sample picture, two text fields each with an example label to its right, then
 * an output box with two buttons. A block on the right holds another name field, its caption, an
 * empty status label and two buttons.
 */
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// Each radio button sits at x 16, with its picture just below it at x 24. 透明标签44 is the only row
// that sets the eleventh field, and its caption is empty. 图片框10 is the only row that sets the
// ninth field.
constexpr ControlRow controls[] = {
    {"透明标签37", transparent_label, nullptr, "1.选择在线状态图片风格", 16, 32, 160, 16},
    {"单选框1", radio_button, nullptr, "风格一", 16, 56, 56, 16},
    {"图片框6", picture_box, nullptr, "", 24, 80, 710, 24},
    {"单选框2", radio_button, nullptr, "风格二", 16, 120, 56, 16},
    {"图片框7", picture_box, nullptr, "", 24, 144, 712, 24},
    {"单选框3", radio_button, nullptr, "风格三", 16, 184, 56, 16},
    {"图片框8", picture_box, nullptr, "", 24, 216, 712, 56},
    {"透明标签38", transparent_label, nullptr, "2.填写您的文字提示信息", 16, 280, 160, 16},
    {"透明标签39", transparent_label, nullptr, "阿里旺旺用户名：", 24, 312, 96, 16},
    {"编辑框8", line_edit, nullptr, "", 120, 312, 120, 16},
    {"透明标签41", transparent_label, nullptr, "例如：kd36旗舰店", 264, 312, 96, 16},
    {"透明标签40", transparent_label, nullptr, "图片提示：", 24, 336, 88, 16},
    {"编辑框9", line_edit, nullptr, "", 120, 336, 120, 16},
    {"透明标签42", transparent_label, nullptr, "例如：有事联系我哦", 264, 336, 112, 16},
    {"透明标签43", transparent_label, nullptr, "3.生成阿里旺旺代码", 16, 368, 160, 16},
    {"编辑框10", output_edit, nullptr, "", 24, 400, 216, 88},
    {"按钮7", button, nullptr, "生成旺旺", 288, 400, 80, 32},
    {"按钮8", button, nullptr, "一键复制", 288, 456, 80, 32},
    {"编辑框11", line_edit, nullptr, "", 424, 312, 120, 16},
    {"透明标签45", transparent_label, nullptr, "阿里旺旺用户名", 424, 336, 88, 16},
    {"透明标签44", transparent_label, nullptr, "", 512, 336, 40, 16, false, 0, true},
    {"按钮9", button, nullptr, "检查旺旺是否在线", 560, 312, 104, 40},
    {"按钮10", button, nullptr, "聊天", 688, 312, 48, 40},
    {"图片框10", picture_box, nullptr, "", 424, 400, 312, 88, true},
};

}  // namespace

std::span<const ControlRow> messenger_page_layout() { return controls; }

}  // namespace pannorix
