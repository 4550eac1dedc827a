/*
 * Gives the window the forms' pixel-sized font, then creates its controls from the layout table.
 */
#include "ui/form/window_layout.h"

#include <QWidget>

#include "ui/form/control_factory.h"
#include "ui/widgets/caption_fit.h"

namespace pannorix {

void build_window_controls(QWidget* window, std::span<const ControlRow> controls) {
    use_form_font(window);
    create_controls(window, controls);
}

}  // namespace pannorix
