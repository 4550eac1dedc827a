#include "links/link_bindings.h"

#include <QAbstractButton>
#include <QWidget>
#include <string>

#include "base/platform/shared_operations.h"
#include "links/link_targets.h"
#include "resources/banners/banners.h"
#include "ui/widgets/clickable_label.h"

namespace pannorix {
namespace {

// Buttons act on a click, pictures, labels and the hyperlink on a left press.
// Assistive tools read where the control leads after its name in the description.
// Controls of other pages are bound with their own page.
template <typename Action>
void on_activation(QWidget& page, const char* name, const std::string& address, Action action) {
    auto* control = page.findChild<QWidget*>(QString::fromUtf8(name));
    if (!control) return;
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
    QWidget& page = binding.controls;
    Platform& platform = binding.platform;
    for (const LinkTarget& target : link_targets()) {
        const std::string address = target.address;
        on_activation(page, target.control, address,
                      [&platform, address] { open_url(platform, address); });
    }
    for (const char* control : feedback_controls()) {
        on_activation(page, control, feedback_address(), [&platform] { send_feedback(platform); });
    }
    show_banners(page);
}

void send_feedback(Platform& platform) { open_url(platform, feedback_address()); }

}  // namespace pannorix
