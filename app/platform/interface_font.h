#pragma once

#include <array>
#include <string_view>

class QWidget;

namespace pannorix {

// The Chinese fonts the interface asks for, in order of preference: the one the set-up
// installs, the usual one of other Linux desktops, and the one of Windows.
inline constexpr std::array<const char*, 3> chinese_interface_families{
    "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei"};

// Makes a Chinese font the program's interface font. Every caption is Chinese: with a
// Latin default font each text would go through the font fallback search first.
void use_chinese_interface_font();

// True for a font file (TrueType, OpenType or a collection of them), by its name.
// Laying out the pages' texts at start reads the glyph of every character they hold
// (Qt takes advances from the outlines); each read maps 64 KiB of the file around it,
// so the whole Chinese font ends up resident although the glyphs, once drawn, come
// from Qt's glyph cache. Such pages are worth giving back.
bool is_font_file(std::string_view path);

// Gives the font files' pages back once the window has been drawn the first time, when
// the start-up has read all it will; the working-set trim does it again later.
void release_font_pages_after_first_paint(QWidget& window);

}  // namespace pannorix
