#include "ui/widgets/titled_message_box.h"

#include <QScreen>
#include <algorithm>

namespace pannorix {

void TitledMessageBox::showEvent(QShowEvent* event) {
    // QMessageBox fixes its size here; the title's room is added after it, keeping the
    // box where it was centred.
    QMessageBox::showEvent(event);
    QFont title_font = font();
    title_font.setBold(true);
    int wanted = QFontMetrics(title_font).horizontalAdvance(windowTitle()) + title_bar_allowance;
    if (const QScreen* on = screen()) wanted = std::min(wanted, on->availableGeometry().width());
    const int grown = wanted - width();
    if (grown <= 0) return;
    setFixedWidth(wanted);
    move(x() - grown / 2, y());
}

}  // namespace pannorix
