/*
 * Keeps one Tab stop per radio group: on each toggle, show or focus, the window's auto-exclusive
 * RadioButtons are grouped by parent, and each group gives TabFocus to one member and takes it
 * from the rest.
 */
#include "ui/widgets/radio_button.h"

#include <QEvent>
#include <map>
#include <vector>

namespace pannorix {
namespace {

bool reads_before(const QWidget* a, const QWidget* b) {
    // Reading order: the higher control first, and on one row the one further left.
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
}

void settle_tab_stops(QWidget* window) {
    std::map<QWidget*, std::vector<RadioButton*>> groups;
    for (auto* radio : window->findChildren<RadioButton*>()) {
        if (radio->autoExclusive()) groups[radio->parentWidget()].push_back(radio);
    }
    for (const auto& [parent, members] : groups) {
        RadioButton* stop = nullptr;
        for (RadioButton* member : members) {
            // A checked button wins outright; otherwise the stop is the member earliest in reading
            // order.
            if (member->isChecked()) {
                stop = member;
                break;
            }
            if (!stop || reads_before(member, stop)) stop = member;
        }
        for (RadioButton* member : members) {
            const Qt::FocusPolicy policy = member->focusPolicy();
            member->setFocusPolicy(member == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }
}

}  // namespace

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // A toggle changes which button is checked, so the stop moves with it.
    connect(this, &QAbstractButton::toggled, this, [this] { settle_tab_stops(window()); });
}

bool RadioButton::event(QEvent* event) {
    // Qt's handling runs first so that the stops set here are the ones that last.
    const bool handled = QRadioButton::event(event);
    // Qt resettles the stops when a button is shown or takes the focus.
    if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn) {
        settle_tab_stops(window());
    }
    return handled;
}

}  // namespace pannorix
