/*
 * Declares the tools page. Four 80-pixel buttons sit in a row at a 96-pixel step. Six 344-pixel
 * download buttons form two columns at x 24 and 392, with rows stepping 48 from y 88 to 184. A
 * note label sits in the bottom right.
 */
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// All rows have a null parent, and only the note label sets the ninth field.
constexpr ControlRow controls[] = {
    {"按钮6", button, nullptr, "在线翻译", 24, 40, 80, 32},
    {"按钮15", button, nullptr, "HTML预览", 120, 40, 80, 32},
    {"按钮5", button, nullptr, "屏幕取色", 216, 40, 80, 32},
    {"按钮12", button, nullptr, "计算器", 312, 40, 80, 32},
    {"按钮29", button, nullptr, "Photoshop CS6 图像处理 (网盘下载)", 24, 88, 344, 32},
    {"按钮30", button, nullptr, "Illustrator CS6 矢量插画 (网盘下载)", 392, 88, 344, 32},
    {"按钮31", button, nullptr, "Fireworks CS6 网页图形 (网盘下载)", 24, 136, 344, 32},
    {"按钮32", button, nullptr, "Xara 3D Maker 7 立体文字 (网盘下载)", 392, 136, 344, 32},
    {"按钮33", button, nullptr, "CorelDRAW X6 矢量绘图 (网盘下载)", 24, 184, 344, 32},
    {"按钮34", button, nullptr, "AutoCAD 2014 工程制图 (网盘下载)", 392, 184, 344, 32},
    {"透明标签30", transparent_label, nullptr, "您还常用哪些工具？联系作者添加！", 560, 482, 192,
     24, true},
};

}  // namespace

std::span<const ControlRow> tools_page_layout() { return controls; }

}  // namespace pannorix
