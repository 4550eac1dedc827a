/*
 * Restyles the about page once its controls exist: both group boxes get a 16-pixel font, and the
 * description label gets a 12-pixel font, top-left alignment and the text of about_text(), decoded
 * as UTF-8.
 */
#include "app/main_window/about_page.h"

#include <QGroupBox>
#include <QLabel>

#include "app/main_window/main_window_layout.h"
#include "ui/form/window_controls.h"

namespace pannorix {
namespace {

// The families are tried in the listed order, each missing one falling through to the next.
QFont about_font(int pixel_size) {
    QFont font;
    font.setFamilies({"Microsoft YaHei", QString::fromUtf8("微软雅黑"), "WenQuanYi Micro Hei"});
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace

void style_about_page(const PageBinding& page) {
    for (const char* name : {"分组框2", "分组框3"}) {
        control<QGroupBox>(&page.controls, name)->setFont(about_font(16));
    }
    auto* description = control<QLabel>(&page.controls, "透明标签27");
    description->setFont(about_font(12));
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setText(QString::fromUtf8(about_text()));
}

}  // namespace pannorix
