/*
 * Pairs each tab title with its control table, in tab order. MainWindow adds the tabs in this
 * order and looks a page's title up by tab index.
 */
#include "app/main_window/main_window_layout.h"

#include <array>

namespace pannorix {

std::span<const PageLayout> main_window_pages() {
    // Built on the first call; the spans point at constexpr arrays, so the returned span stays
    // valid.
    static const std::array pages{
        PageLayout{"导航CSS代码生成", navigation_page_layout()},
        PageLayout{"阿里旺代码旺生成", messenger_page_layout()},
        PageLayout{"常用CSS代码生成", css_page_layout()},
        PageLayout{"JS特效模板生成", effects_page_layout()},
        PageLayout{"美工经验教程", tutorial_page_layout()},
        PageLayout{"常用工具", tools_page_layout()},
        PageLayout{"常用网址", websites_page_layout()},
        PageLayout{"软件详情", about_page_layout()},
    };
    return pages;
}

}  // namespace pannorix
