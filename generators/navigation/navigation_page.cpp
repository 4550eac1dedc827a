/*
 * Binds the navigation page's controls: generate fills 编辑框1 with the CSS, the copy button copies
 * that box, and the preview labels are hooked up.
 */
#include "generators/navigation/navigation_page.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "generators/navigation/navigation_fields.h"
#include "generators/navigation/navigation_preview.h"
#include "ui/form/output_box.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"

namespace pannorix {

void bind_navigation_page(const PageBinding& binding) {
    QWidget* page = &binding.controls;
    Platform& platform = binding.platform;
    auto* output = control<QPlainTextEdit>(page, "编辑框1");
    // The captured WindowInputs is read each time the lambda runs, so the CSS follows the controls
    // as they stand at the click.
    bind_generate_button(control<QPushButton>(page, "按钮1"), output,
                         [inputs = WindowInputs(*page, navigation_fields)] {
                             return make_navigation_css(inputs.read());
                         });
    bind_copy_button(platform, control<QPushButton>(page, "按钮2"), output);
    bind_navigation_preview(*page, binding.surfaces);
}

}  // namespace pannorix
