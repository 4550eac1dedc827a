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

// A control, or a frame read as one block, at its place in the container.
struct Block {
    QWidget* widget;
    QRect place;
};

// A frame is one block unless controls of its container lie over it: then its members
// are read among those controls, as the eye reads them.
bool covered(const Block& frame, const std::vector<Block>& blocks) {
    return std::any_of(blocks.begin(), blocks.end(), [&](const Block& other) {
        return other.widget != frame.widget && !qobject_cast<QGroupBox*>(other.widget) &&
               frame.place.intersects(other.place);
    });
}

void collect_blocks(QWidget* container, QPoint offset, std::vector<Block>& blocks) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(child) || takes_focus(child)) {
            blocks.push_back({child, child->geometry().translated(offset)});
        }
    }
}

// Rows from the top: a control joins the row when its top lies above the bottom of the
// row's lowest-reaching short member, so a tall control (a palette, a code box) stands
// in the row of its top edge without swallowing the rows beside it. Left to right in a
// row.
std::vector<std::vector<Block>> rows_of(std::vector<Block> blocks) {
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return a.place.top() < b.place.top(); });
    std::vector<std::vector<Block>> rows;
    int row_bottom = 0;
    for (const Block& block : blocks) {
        if (rows.empty() || block.place.top() > row_bottom) {
            rows.push_back({});
            row_bottom = block.place.bottom();
        }
        rows.back().push_back(block);
        row_bottom = std::min(row_bottom, block.place.bottom());
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Block& a, const Block& b) {
            return a.place.left() < b.place.left();
        });
    }
    return rows;
}

void append_in_reading_order(QWidget* container, std::vector<QWidget*>& order) {
    std::vector<Block> blocks;
    collect_blocks(container, {}, blocks);
    // Frames with controls over them are opened into their members.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block frame = blocks[i];
        if (!qobject_cast<QGroupBox*>(frame.widget) || !covered(frame, blocks)) continue;
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i--));
        collect_blocks(frame.widget, frame.place.topLeft(), blocks);
    }
    for (const auto& row : rows_of(blocks)) {
        for (const Block& block : row) {
            if (qobject_cast<QGroupBox*>(block.widget)) {
                append_in_reading_order(block.widget, order);
            } else {
                order.push_back(block.widget);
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
