/*
 * Shows generated code in a plain-text box while keeping the exact string as a dynamic property,
 * so copying can give back the original line ends that the box itself normalises. show_code stores
 * both that exact text and the box's own reading of it; output_text compares the current text with
 * that reading to tell whether the user has edited the box. Every connection uses the box as its
 * context object, so it ends when the box is destroyed; the captured Platform must outlive the
 * box.
 */
#include "ui/form/output_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/platform/platform.h"
#include "base/platform/shared_operations.h"
#include "base/text/gb18030.h"
#include "ui/qt_text.h"

namespace pannorix {
namespace {

constexpr const char* exact_property = "pannorixExactText";
constexpr const char* shown_property = "pannorixShownText";

}  // namespace

void show_code(QPlainTextEdit* box, const std::string& code) {
    const QString exact = qt_text(code);
    box->setPlainText(exact);
    box->setProperty(exact_property, exact);
    // The box's own reading is stored, not the input: given "a\r\nb", the box reads back "a\nb",
    // and that is what output_text later compares against.
    box->setProperty(shown_property, box->toPlainText());
}

std::string output_text(const QPlainTextEdit* box) {
    const QString shown = box->toPlainText();
    const QVariant exact = box->property(exact_property);
    // An invalid property means show_code never ran on this box, so the text as typed is used.
    if (exact.isValid() && box->property(shown_property).toString() == shown) {
        return program_text(exact.toString());
    }
    return program_text(shown);
}

void show_code_or_prompt(Platform& platform, QPlainTextEdit* box, const GeneratedCode& result) {
    if (result.ok()) {
        show_code(box, result.code);
    } else {
        // On failure the box keeps its previous text and both properties, so an earlier unedited
        // result still copies exactly.
        platform.message_box(result.prompt, {.icon = MessageIcon::information}, from_utf8("提示"));
    }
}

void bind_generate_button(QPushButton* generate, QPlainTextEdit* box,
                          std::function<std::string()> make) {
    QObject::connect(generate, &QPushButton::clicked, box,
                     [box, make = std::move(make)] { show_code(box, make()); });
}

void bind_generate_button(Platform& platform, QPushButton* generate, QPlainTextEdit* box,
                          std::function<GeneratedCode()> make) {
    QObject::connect(
        generate, &QPushButton::clicked, box,
        [&platform, box, make = std::move(make)] { show_code_or_prompt(platform, box, make()); });
}

void bind_copy_button(Platform& platform, QPushButton* copy, const QPlainTextEdit* box) {
    QObject::connect(copy, &QPushButton::clicked, box, [&platform, box] {
        // A reader is passed rather than the text, so the box is read when the reader runs, not
        // when the button was bound.
        copy_with_notice(platform, [box] { return output_text(box); });
    });
}

void bind_copy_button(Platform& platform, QPushButton* copy, const QLineEdit* box) {
    QObject::connect(copy, &QPushButton::clicked, box, [&platform, box] {
        copy_with_notice(platform, [box] { return program_text(box->text()); });
    });
}

}  // namespace pannorix
