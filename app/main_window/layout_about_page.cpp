/*
 * Declares the about page's controls as a table of rows, and the description text that the about
 * page styling puts into its label.
 */
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;
// The same name as the first row, so the ten picture boxes below sit in that group box.
constexpr const char* links = "分组框3";

// Each group box row comes before the rows that name it as parent. The picture boxes step 104
// pixels: x 8, 112, 216 up to 632 at y 24, then x 8, 112 and 216 at y 64.
constexpr ControlRow controls[] = {
    {"分组框3", group_box, nullptr, "友情链接", 16, 48, 728, 232},
    {"图片框5", picture_box, links, "", 8, 24, 88, 31, true},
    {"图片框4", picture_box, links, "", 112, 24, 88, 31, true},
    {"图片框11", picture_box, links, "", 216, 24, 88, 31, true},
    {"图片框12", picture_box, links, "", 320, 24, 88, 31, true},
    {"图片框13", picture_box, links, "", 424, 24, 88, 31, true},
    {"图片框1", picture_box, links, "", 528, 24, 88, 31, true},
    {"图片框2", picture_box, links, "", 632, 24, 88, 31, true},
    {"图片框3", picture_box, links, "", 8, 64, 88, 31, true},
    {"图片框14", picture_box, links, "", 112, 64, 88, 31, true},
    {"图片框15", picture_box, links, "", 216, 64, 88, 31, true},
    {"分组框2", group_box, nullptr, "软件详情说明", 16, 296, 728, 184},
    {"透明标签27", transparent_label, "分组框2", "", 24, 40, 688, 144},
};

}  // namespace

std::span<const ControlRow> about_page_layout() { return controls; }

// Paragraphs are split by two CRLF pairs, so a blank line follows each one.
const char* about_text() {
    return "①软件名称：Pannorix\r\n\r\n"
           "②软件前言：本软件为淘宝、天猫店铺美工量身打造，让大家装修店铺更快捷、更高效。"
           "更多功能正在陆续加入，请大家多多支持本软件！\r\n\r\n"
           "③软件注明：部分杀毒软件可能会对本软件误报，请放心使用；若有顾虑，请勿下载。\r\n\r\n"
           "④作者承诺：本软件安全,绿色,快捷!";
}

}  // namespace pannorix
