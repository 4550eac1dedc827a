/*
 * Binds the tools page's button to start_calculator. start_calculator asks the platform to run
 * "calc". When that fails, it shows an information box naming calculator packages to install.
 */
#include "tools/calculator/calculator_button.h"

#include <QPushButton>

#include "base/platform/platform.h"
#include "base/text/gb18030.h"

namespace pannorix {

void bind_calculator(const PageBinding& tools_page) {
    // The button is found by its object name. The lambda holds the platform by reference, so that
    // platform must outlive the button.
    auto* button = tools_page.controls.findChild<QPushButton*>(QString::fromUtf8("按钮12"));
    QObject::connect(button, &QPushButton::clicked, button,
                     [&platform = tools_page.platform] { start_calculator(platform); });
}

void start_calculator(Platform& platform) {
    if (platform.run_program("calc")) return;
    platform.message_box(from_utf8("没有找到可以启动的计算器程序。\n"
                                   "请安装软件包 gnome-calculator（或 kcalc、mate-calc、"
                                   "galculator、qalculate-gtk、x11-apps 之一）后再试。"),
                         {.icon = MessageIcon::information}, from_utf8("计算器"));
}

}  // namespace pannorix
