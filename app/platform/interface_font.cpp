#include "app/platform/interface_font.h"

#include <QApplication>
#include <QFont>

namespace pannorix {

void use_chinese_interface_font() {
    QFont font = QApplication::font();
    font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", font.family()});
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

}  // namespace pannorix
