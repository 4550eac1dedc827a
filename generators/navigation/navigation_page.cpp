#include "generators/navigation/navigation_page.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "generators/navigation/navigation_css.h"
#include "generators/navigation/navigation_preview.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/widgets/colour_picker_button.h"

namespace pannorix {
namespace {

NavigationCssInput read_input(const QWidget* page) {
    NavigationCssInput input;
    for (std::size_t n = 1; n <= input.colours.size(); ++n) {
        const std::string name = "颜色选择器" + std::to_string(n);
        input.colours[n - 1] = control<ColourPickerButton>(page, name.c_str())->colourValue();
    }
    input.all_icon = box_text(page, "编辑框2");
    input.first_icon = box_text(page, "编辑框3");
    input.tree_margin = box_text(page, "编辑框5");
    input.item_padding = box_text(page, "编辑框4");
    return input;
}

}  // namespace

void bind_navigation_page(const PageBinding& binding) {
    QWidget* page = &binding.controls;
    Platform& platform = binding.platform;
    auto* output = control<QPlainTextEdit>(page, "编辑框1");
    bind_generate_button(control<QPushButton>(page, "按钮1"), output,
                         [page] { return make_navigation_css(read_input(page)); });
    bind_copy_button(platform, control<QPushButton>(page, "按钮2"), output);
    bind_navigation_preview(*page, binding.surfaces);
}

}  // namespace pannorix
