/*
 * Binds the messenger page's controls: it draws the three badge samples, makes the badge code from
 * the page's inputs and copies it, asks the status service whether an account is online, and opens
 * the chat page for an account. Each part finds its controls by name and keeps only pointers to
 * them and a reference to the Platform, which must outlive the page's connections.
 */
#include "generators/messenger/messenger_page.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "base/endpoints/endpoints.h"
#include "base/platform/shared_operations.h"
#include "base/text/gb18030.h"
#include "generators/messenger/badge_fields.h"
#include "generators/messenger/badge_samples.h"
#include "generators/messenger/messenger_badge.h"
#include "generators/messenger/online_status.h"
#include "ui/form/window_controls.h"
#include "ui/form/window_inputs.h"
#include "ui/qt_text.h"
#include "ui/widgets/label_text.h"
#include "ui/widgets/picture_on_first_paint.h"

namespace pannorix {
namespace {

// Colour values (red in the lowest byte) of the online check's result.
constexpr int online_colour = 0xE03058;
constexpr int offline_colour = 0x606060;

// The value is split with red in the low byte: 0xE03058 gives red 0x58, green 0x30 and blue 0xE0,
// so the sheet is "color: #5830e0;".
QString text_colour_sheet(int colour_value) {
    const QColor colour(colour_value & 0xFF, (colour_value >> 8) & 0xFF,
                        (colour_value >> 16) & 0xFF);
    return QString("color: %1;").arg(colour.name());
}

void show_error(Platform& platform, const std::string& text) {
    platform.message_box(text, {}, from_utf8("错误"));
}

// Style i's sample goes to entry i-1 of pictures; the lambda receives the label's size and pixel
// ratio and draws that style's strip.
void show_samples(QWidget& page) {
    constexpr const char* pictures[] = {"图片框6", "图片框7", "图片框8"};
    for (int style = 1; style <= 3; ++style) {
        auto* picture = control<QLabel>(page, pictures[style - 1]);
        new PictureOnFirstPaint(
            picture, [style](QSize size, qreal ratio) { return badge_sample(style, size, ratio); });
    }
}

void bind_generator(QWidget& page, Platform& platform) {
    auto* output = control<QPlainTextEdit>(page, "编辑框10");
    // The WindowInputs is copied into the lambda and reads the controls at each click. output is
    // the connection's context, so the handler stops once that box is destroyed.
    const WindowInputs inputs(page, badge_fields);
    QObject::connect(control<QPushButton>(page, "按钮7"), &QPushButton::clicked, output,
                     [&platform, output, inputs] {
                         const MessengerBadge badge =
                             make_messenger_badge(inputs.read(), endpoints::messenger_web_base());
                         // Without a style, the prompt appears as an error and the output keeps
                         // its previous code.
                         if (!badge.ok()) {
                             show_error(platform, badge.prompt);
                             return;
                         }
                         output->setPlainText(qt_text(badge.code));
                     });
    QObject::connect(
        control<QPushButton>(page, "按钮8"), &QPushButton::clicked, output, [&platform, output] {
            // The box's text is taken at click time, so edits made in the output are copied too.
            copy_with_notice(platform, [output] { return program_text(output->toPlainText()); });
        });
}

void show_online_result(QLabel& result, bool online) {
    result.show();
    set_label_text(result, QString::fromUtf8(online ? "在线!" : "离线!"));
    result.setStyleSheet(text_colour_sheet(online ? online_colour : offline_colour));
}

void bind_online_check(QWidget& page, Platform& platform) {
    auto* account = control<QLineEdit>(page, "编辑框11");
    auto* result = control<QLabel>(page, "透明标签44");
    auto* check = control<QPushButton>(page, "按钮9");
    QObject::connect(check, &QPushButton::clicked, result, [&platform, account, result, check] {
        // The window goes on answering the user while the status service answers. The
        // button stays off meanwhile, so clicks on it are dropped and one query runs at
        // a time.
        const bool had_focus = check->hasFocus();
        check->setEnabled(false);
        // Turning the button off moves the focus on; a keyboard user gets it back with the
        // answer unless they have moved it themselves meanwhile.
        const QPointer<QWidget> moved_to = had_focus ? QApplication::focusWidget() : nullptr;
        // The account is read at the click; editing it later does not change the running query.
        query_online(platform, program_text(account->text()), endpoints::status_service_base(),
                     [check = QPointer<QPushButton>(check), result = QPointer<QLabel>(result),
                      had_focus, moved_to](bool online) {
                         // The QPointers turn null if the button or the label is destroyed before
                         // the answer; the answer is then dropped and nothing is touched.
                         if (!check || !result) return;
                         check->setEnabled(true);
                         if (had_focus && QApplication::focusWidget() == moved_to) {
                             check->setFocus();
                         }
                         show_online_result(*result, online);
                     });
    });
    QObject::connect(
        control<QPushButton>(page, "按钮10"), &QPushButton::clicked, account, [&platform, account] {
            const std::string text = program_text(account->text());
            // An empty account opens nothing and shows an error instead.
            if (text.empty()) {
                show_error(platform, from_utf8("请输入店铺旺旺"));
                return;
            }
            open_url(platform, make_chat_address(text, endpoints::messenger_web_base()));
        });
}

}  // namespace

// Each step looks up only its own controls, so they do not depend on one another's order.
void bind_messenger_page(const PageBinding& binding) {
    show_samples(binding.controls);
    bind_generator(binding.controls, binding.platform);
    bind_online_check(binding.controls, binding.platform);
}

}  // namespace pannorix
