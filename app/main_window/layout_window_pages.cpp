// The three pages whose buttons open the generator windows.
#include "app/main_window/main_window_layout.h"

namespace pannorix {
namespace {

using enum ControlKind;

// All three pages use one grid: 144 by 48 buttons at a 160-pixel step from x 24, at y 40.
constexpr ControlRow css_controls[] = {
    {"按钮11", button, nullptr, "固定背景代码", 24, 40, 144, 48},
    {"按钮14", button, nullptr, "删除所有分类代码", 184, 40, 144, 48},
};

// Three buttons at x 24, 184 and 344.
constexpr ControlRow effects_controls[] = {
    {"按钮36", button, nullptr, "全屏轮播模块(C店)", 24, 40, 144, 48},
    {"按钮38", button, nullptr, "全屏海报(通用)", 184, 40, 144, 48},
    {"按钮35", button, nullptr, "倒计时模块", 344, 40, 144, 48},
};

// A single button, so this table has one row.
constexpr ControlRow tutorial_controls[] = {
    {"按钮37", button, nullptr, "解决PS切片白条", 24, 40, 144, 48},
};

}  // namespace

// Each accessor spans a namespace-scope constexpr array that lives for the whole program.
std::span<const ControlRow> css_page_layout() { return css_controls; }
std::span<const ControlRow> effects_page_layout() { return effects_controls; }
std::span<const ControlRow> tutorial_page_layout() { return tutorial_controls; }

}  // namespace pannorix
