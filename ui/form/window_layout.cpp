#include "ui/form/window_layout.h"

#include <QWidget>

#include "ui/form/control_factory.h"

namespace pannorix {

void build_window_controls(QWidget* window, std::span<const ControlRow> controls) {
    QFont font = window->font();
    font.setPixelSize(12);
    window->setFont(font);
    create_controls(window, controls);
}

}  // namespace pannorix
