#include "ui/form/tab_page.h"

#include <QTabWidget>

#include "ui/form/control_factory.h"

namespace pannorix {

TabPage::TabPage(QTabWidget* tabs, std::span<const ControlRow> controls)
    : tabs_(tabs), controls_(controls) {
    create_controls(this, controls);
}

void TabPage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    place_controls();
}

void TabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_controls();
}

void TabPage::place_controls() {
    if (!tabs_) return;
    const QPoint offset = mapTo(tabs_, QPoint(0, 0));
    for (const ControlRow& row : controls_) {
        if (row.parent) continue;
        if (auto* control =
                findChild<QWidget*>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly)) {
            control->move(QPoint(row.x, row.y) - offset);
        }
    }
}

}  // namespace pannorix
