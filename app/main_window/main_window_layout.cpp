#include "app/main_window/main_window_layout.h"

#include <array>

namespace pannorix {

std::span<const PageSpec> main_window_pages() {
    static const std::array pages{
        PageSpec{"导航CSS代码生成", navigation_page_layout()},
        PageSpec{"阿里旺代码旺生成", messenger_page_layout()},
        PageSpec{"常用CSS代码生成", css_page_layout()},
        PageSpec{"JS特效模板生成", effects_page_layout()},
        PageSpec{"美工经验教程", tutorial_page_layout()},
        PageSpec{"常用工具", tools_page_layout()},
        PageSpec{"常用网址", websites_page_layout()},
        PageSpec{"软件详情", about_page_layout()},
    };
    return pages;
}

}  // namespace pannorix
