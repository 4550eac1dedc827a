#include "ui/form/tab_page.h"

#include <QTabWidget>

#include "ui/form/control_factory.h"
#include "ui/form/reading_order.h"

namespace pannorix {

TabPage::TabPage(QTabWidget* tabs, std::span<const ControlRow> controls)
    : tabs_(tabs), controls_(controls) {}

void TabPage::build(const std::function<void()>& finish) {
    if (built_) return;
    built_ = true;
    create_controls(this, controls_);
    place_controls();
    finish();
    if (isVisible()) show_controls();
}

// Controls made on a page that already shows wait to be shown themselves (those made
// hidden stay hidden), and Tab passes over them until then: the reading order is set
// again once they show.
void TabPage::show_controls() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
    set_reading_order(this);
    // The tab control hands the focus to the page itself when the page it leaves had
    // it and this one had no controls yet: it goes on to the first control, as on a
    // page built before.
    if (hasFocus()) focus_first_control();
}

void TabPage::focus_first_control() {
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && isAncestorOf(next) && next->isVisibleTo(this) &&
            next->isEnabled()) {
            next->setFocus();
            return;
        }
    }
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
