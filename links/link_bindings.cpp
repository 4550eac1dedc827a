#include "links/link_bindings.h"

#include <QAbstractButton>
#include <QWidget>
#include <string>

#include "base/platform/shared_operations.h"
#include "links/link_targets.h"
#include "resources/banners/banners.h"
#include "ui/form/window_controls.h"
#include "ui/widgets/clickable_label.h"

namespace pannorix {
namespace {

// Buttons act on a click, pictures, labels and the hyperlink on a left press.
// Assistive tools read where the control leads after its name in the description.
template <typename Action>
void on_activation(QWidget& main_window, const char* name, const std::string& address,
                   Action action) {
    QWidget* control = pannorix::control<QWidget>(&main_window, name);
    control->setAccessibleDescription(QString::fromUtf8(name) + ' ' +
                                      QString::fromStdString(address));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, action);
    } else if (auto* label = qobject_cast<ClickableLabel*>(control)) {
        QObject::connect(label, &ClickableLabel::pressed, label, action);
    }
}

}  // namespace

void bind_links(const PageBinding& binding) {
    QWidget& main_window = binding.controls;
    Platform& platform = binding.platform;
    for (const LinkTarget& target : link_targets()) {
        const std::string address = target.address;
        on_activation(main_window, target.control, address,
                      [&platform, address] { open_url(platform, address); });
    }
    for (const char* control : feedback_controls()) {
        on_activation(main_window, control, feedback_address(),
                      [&platform] { send_feedback(platform); });
    }
    show_banners(main_window);
}

void send_feedback(Platform& platform) { open_url(platform, feedback_address()); }

}  // namespace pannorix
