#pragma once
// The output box of a generator and its two buttons.
//
// A multi-line box shows CR LF and LF alike as line breaks and gives LF back, so a
// box remembers the exact text it was given: the copy button copies that text, line
// ends included, as long as the user has not edited the box; an edited box is copied
// as it reads.

#include <functional>
#include <string>

#include "base/types/generated_code.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pannorix {

class Platform;

// Replaces the box's text with code (program text).
void show_code(QPlainTextEdit* box, const std::string& code);

// The box's text as program text: the code last shown, exactly, unless edited since.
std::string output_text(const QPlainTextEdit* box);

// Shows the code, or the generator's prompt (title "提示", information icon) leaving
// the box as it was.
void show_code_or_prompt(Platform& platform, QPlainTextEdit* box, const GeneratedCode& result);

// Clicking generate replaces the box's text with what make() gives.
void bind_generate_button(QPushButton* generate, QPlainTextEdit* box,
                          std::function<std::string()> make);
// Clicking generate shows the code make() gives, or its prompt.
void bind_generate_button(Platform& platform, QPushButton* generate, QPlainTextEdit* box,
                          std::function<GeneratedCode()> make);

// Clicking copy shows the copy notice, then copies the box's text as it is then.
void bind_copy_button(Platform& platform, QPushButton* copy, const QPlainTextEdit* box);
void bind_copy_button(Platform& platform, QPushButton* copy, const QLineEdit* box);

}  // namespace pannorix
