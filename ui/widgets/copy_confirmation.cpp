#include "ui/widgets/copy_confirmation.h"

#include <QPushButton>
#include <QTimer>

namespace pannorix {
namespace {

constexpr int shown_ms = 1000;
const char* const restore_timer_name = "copy_confirmation";

}  // namespace

void confirm_copy(QPushButton* button) {
    // A second copy within the second keeps the sign up longer; the caption it goes back
    // to is the one from before the first.
    auto* restore = button->findChild<QTimer*>(restore_timer_name, Qt::FindDirectChildrenOnly);
    if (!restore) {
        restore = new QTimer(button);
        restore->setObjectName(restore_timer_name);
        restore->setSingleShot(true);
        QObject::connect(restore, &QTimer::timeout, button,
                         [button, caption = button->text()] { button->setText(caption); });
    }
    button->setText(QString::fromUtf8("✓"));
    restore->start(shown_ms);
}

}  // namespace pannorix
