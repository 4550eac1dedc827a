#include "ui/form/reading_order.h"

#include <QGroupBox>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace pannorix {
namespace {

// Every control that can take the focus is placed in the chain, also those that Tab
// passes over for now: the radio buttons of a group that are not the checked one.
bool takes_focus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus && !widget->isHidden();
}

// Two controls stand in one row when the later one's middle lies within the height of
// the row's first control: a label and the box beside it are rarely exactly aligned.
std::vector<std::vector<QWidget*>> rows_of(std::vector<QWidget*> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<std::vector<QWidget*>> rows;
    for (QWidget* widget : widgets) {
        const int middle = widget->y() + widget->height() / 2;
        if (rows.empty() || middle >= rows.back().front()->geometry().bottom()) {
            rows.push_back({});
        }
        rows.back().push_back(widget);
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    }
    return rows;
}

void append_in_reading_order(QWidget* container, std::vector<QWidget*>& order) {
    std::vector<QWidget*> blocks;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(child) || takes_focus(child)) blocks.push_back(child);
    }
    for (const auto& row : rows_of(blocks)) {
        for (QWidget* block : row) {
            if (qobject_cast<QGroupBox*>(block)) {
                append_in_reading_order(block, order);
            } else {
                order.push_back(block);
            }
        }
    }
}

}  // namespace

void set_reading_order(QWidget* container) {
    std::vector<QWidget*> order;
    append_in_reading_order(container, order);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace pannorix
