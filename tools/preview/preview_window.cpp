#include "tools/preview/preview_window.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QUrl>

#include "base/platform/platform.h"
#include "base/text/gb18030.h"
#include "tools/preview/preview_file.h"
#include "tools/web/embedded_browser.h"
#include "tools/web/web_library.h"
#include "ui/form/control_factory.h"
#include "ui/qt_text.h"

namespace pannorix {
namespace {

using enum ControlKind;

constexpr ControlRow controls[] = {
    {"按钮1", button, nullptr, "预览", 8, 456, 976, 32},
    {"编辑框1", output_edit, nullptr, "/代码请粘贴至此/", 8, 496, 976, 144},
};

// Focus that leaves this way comes back on its own (the window reactivated, a context
// menu closed): that is not the user entering the box, and emptying it then would throw
// away the code just pasted.
bool leaves_to_come_back(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Emptied as one edit, so Ctrl+Z brings the code back (clear() would forget it).
void empty_undoably(QPlainTextEdit* box) {
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

}  // namespace

PreviewWindow::PreviewWindow(Platform& platform) : PreviewWindow(platform, web_browsers()) {}

PreviewWindow::PreviewWindow(Platform& platform, BrowserFactory& browsers)
    : SubWindow("HTML预览", 999, 669),
      platform_(platform),
      browser_(place_browser(browsers, this, QRect(8, 8, 976, 440))) {
    create_controls(this, controls);
    code_box_ = findChild<QPlainTextEdit*>(QString::fromUtf8("编辑框1"));
    code_box_->installEventFilter(this);
    auto* preview = findChild<QPushButton*>(QString::fromUtf8("按钮1"));
    connect(preview, &QPushButton::clicked, this,
            [this] { show_preview(program_text(code_box_->toPlainText())); });
    // The window opens with the hint in the box still readable.
    preview->setFocus();
}

void PreviewWindow::show_preview(const std::string& code) {
    const PreviewFile file = write_preview_file(platform_, code);
    if (!file.written) {
        // An older preview must not stay on show as if it were this one.
        browser_->navigate(QUrl("about:blank"));
        platform_.message_box(preview_failure_message(file.path), {.icon = MessageIcon::warning},
                              from_utf8("HTML预览"), window_handle(this));
        return;
    }
    browser_->navigate(QUrl::fromLocalFile(qt_text(file.path)));
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code_box_) {
        if (event->type() == QEvent::FocusOut) {
            focus_coming_back_ = leaves_to_come_back(static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::FocusIn) {
            if (!focus_coming_back_) empty_undoably(code_box_);
            focus_coming_back_ = false;
        }
    }
    return SubWindow::eventFilter(watched, event);
}

}  // namespace pannorix
