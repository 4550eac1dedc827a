#pragma once

namespace pannorix {

// Makes a Chinese font the program's interface font. Every caption is Chinese: with a
// Latin default font each text would go through the font fallback search first.
void use_chinese_interface_font();

}  // namespace pannorix
